// CRC-16 and block check codes: making them for frames, checking them on replies.
#include "comm/CheckCodes.h"

#include "comm/ComManager.h"
#include "comm/HexText.h"
#include "comm/ResultCodes.h"

#include <algorithm>
#include <cstdint>

namespace
{

constexpr std::size_t kCrcDigits = 4;
constexpr std::size_t kBccDigits = 2;
// Polynomial 0x1021 in its bit-reversed form, for a CRC computed least significant bit first.
constexpr std::uint16_t kCrcPolynomial = 0x8408;
constexpr std::uint16_t kCrcInitial = 0xFFFF;

constexpr std::string_view kContinues = "&";
constexpr std::string_view kEnds = "\r";
constexpr std::string_view kContinuesTerminator = "&\r";
constexpr std::string_view kCrcPlaceHolder = "    &";

std::uint16_t Crc16(std::string_view text)
{
    std::uint16_t crc = kCrcInitial;
    for (const char ch : text)
    {
        unsigned bits = static_cast<unsigned char>(ch);
        for (int bit = 0; bit < 8; ++bit)
        {
            const bool low = ((bits ^ crc) & 1U) != 0;
            crc = static_cast<std::uint16_t>(crc >> 1);
            if (low)
            {
                crc ^= kCrcPolynomial;
            }
            bits >>= 1;
        }
    }
    return crc;
}

std::uint8_t Bcc(std::string_view text)
{
    std::uint8_t bcc = 0;
    for (const char ch : text)
    {
        bcc ^= static_cast<std::uint8_t>(ch);
    }
    return bcc;
}

struct Coverage
{
    std::size_t length;
    std::string_view terminator;
};

// How much of the text a check code of checkDigits digits covers, and which terminator follows it.
Coverage CoverageOf(std::string_view text, std::size_t checkDigits)
{
    const auto allBut = [&](std::size_t trailing) { return text.size() - std::min(trailing, text.size()); };
    if (text.ends_with(kContinuesTerminator))
    {
        return {allBut(checkDigits + kContinuesTerminator.size()), kContinuesTerminator};
    }
    if (text.ends_with(kEnds))
    {
        return {allBut(checkDigits + kEnds.size()), kEnds};
    }
    if (text.ends_with(kContinues))
    {
        return {allBut(checkDigits + kContinues.size()), kContinuesTerminator};
    }
    return {text.size(), kEnds};
}

// Compares the check digits that a reply carries with the ones computed over it. The digits sit
// before the CR, or before "&" CR in a reply that continues. A reply too short to hold at least
// one covered character before them carries no check code and fails; nothing outside it is read.
bool ReplyCheckMatches(std::string_view reply, std::size_t checkDigits,
                       stCheckText (*makeCheck)(std::string_view))
{
    const bool continues = reply.size() >= 2 && reply[reply.size() - 2] == kContinues[0];
    const std::size_t trailing = checkDigits + (continues ? kContinuesTerminator.size() : kEnds.size());
    if (reply.size() <= trailing)
    {
        return false;
    }
    const std::string_view received = reply.substr(reply.size() - trailing, checkDigits);
    return std::string_view(makeCheck(reply).checkText).substr(0, checkDigits) == received;
}

} // namespace

stCheckText MakeCrc(std::string_view frame)
{
    const Coverage coverage = CoverageOf(frame, kCrcDigits);
    return {FormatHex4(Crc16(frame.substr(0, coverage.length))) + std::string(coverage.terminator),
            coverage.length};
}

std::string CloseCrcFrame(std::string_view body, bool continues)
{
    const std::string text = std::string(body) + std::string(continues ? kCrcPlaceHolder : "");
    const stCheckText check = MakeCrc(text);
    return text.substr(0, check.coveredLength) + check.checkText;
}

stCheckText MakeBcc(std::string_view frame)
{
    const Coverage coverage = CoverageOf(frame, kBccDigits);
    return {FormatHex2(Bcc(frame.substr(0, coverage.length))) + std::string(coverage.terminator),
            coverage.length};
}

std::string_view CComManager::ReplyText() const
{
    const int length = std::clamp(m_nRecvLen, 0, static_cast<int>(kMaxReplyLength));
    return {m_szRecvBuf, static_cast<std::size_t>(length)};
}

int CComManager::CheckCrc() const
{
    return ReplyCheckMatches(ReplyText(), kCrcDigits, MakeCrc) ? kResultOk : kResultCrcMismatch;
}

int CComManager::CheckBcc() const
{
    return ReplyCheckMatches(ReplyText(), kBccDigits, MakeBcc) ? kResultOk : kResultBccMismatch;
}
