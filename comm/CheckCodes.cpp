// CRC-16 and block check codes: making them for frames, checking them on replies.
#include "comm/CheckCodes.h"

#include "comm/ComManager.h"
#include "comm/HexText.h"
#include "comm/ResultCodes.h"

#include <algorithm>
#include <array>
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

// The CRC step of each byte value, and in table k the same byte followed by k zero bytes, so that a
// frame costs one step per eight characters instead of eight bit steps per character: a data
// frame of the web content is over 4,000 characters.
constexpr std::size_t kCrcSlices = 8;
using CrcTables = std::array<std::array<std::uint16_t, 256>, kCrcSlices>;

constexpr CrcTables kCrcTables = []
{
    CrcTables tables{};
    for (unsigned value = 0; value < 256; ++value)
    {
        unsigned crc = value;
        for (int bit = 0; bit < 8; ++bit)
        {
            crc = (crc & 1U) != 0 ? (crc >> 1) ^ kCrcPolynomial : crc >> 1;
        }
        tables[0][value] = static_cast<std::uint16_t>(crc);
    }
    for (std::size_t k = 1; k < kCrcSlices; ++k)
    {
        for (unsigned value = 0; value < 256; ++value)
        {
            const std::uint16_t before = tables[k - 1][value];
            tables[k][value] = static_cast<std::uint16_t>((before >> 8) ^ tables[0][before & 0xFFU]);
        }
    }
    return tables;
}();

// Least significant bit first: each character's bits enter from the low end.
std::uint16_t Crc16(std::string_view text)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned crc = kCrcInitial;
    std::size_t i = 0;
    for (; i + kCrcSlices <= text.size(); i += kCrcSlices)
    {
        // The CRC meets the first two characters; the other six only go through their tables.
        const unsigned first = crc ^ (byteAt(i) | (unsigned{byteAt(i + 1)} << 8));
        crc = kCrcTables[7][first & 0xFFU] ^ kCrcTables[6][first >> 8] ^ kCrcTables[5][byteAt(i + 2)] ^
              kCrcTables[4][byteAt(i + 3)] ^ kCrcTables[3][byteAt(i + 4)] ^ kCrcTables[2][byteAt(i + 5)] ^
              kCrcTables[1][byteAt(i + 6)] ^ kCrcTables[0][byteAt(i + 7)];
    }
    for (; i < text.size(); ++i)
    {
        crc = (crc >> 8) ^ kCrcTables[0][(crc ^ byteAt(i)) & 0xFFU];
    }
    return static_cast<std::uint16_t>(crc);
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

std::string CloseCrcFrame(std::string body, bool continues)
{
    // The check code over the body alone, then "&" in front of the CR of a frame that continues:
    // the same frame as the body with the place holder "    &", without copying the body.
    const stCheckText check = MakeCrc(body);
    body.resize(check.coveredLength);
    body += check.checkText;
    if (continues)
    {
        body.insert(body.size() - kEnds.size(), kContinues);
    }
    return body;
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
