// Sending the web content: block 1 opens the work file and answers the controller's two
// challenges (frames A, B and C), then every block sends the next 4,000 characters of the text in
// one frame. The work file is closed and removed on the last block and on every failure.
#include "comm/CheckCodes.h"
#include "comm/ComManager.h"
#include "comm/HexText.h"
#include "comm/ResultCodes.h"
#include "transfer/RomFile.h"
#include "transfer/WebChallenge.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace
{

constexpr std::string_view kHead = ">@EEE";
constexpr std::string_view kOpeningCommand = "#1FWEBW1";
constexpr std::string_view kOpeningParameter = "0";
constexpr std::string_view kAnswerMark = "99";
constexpr unsigned kFrameA = 0;
constexpr unsigned kFrameB = 1;
constexpr unsigned kFrameC = 2;
// Data block k is numbered (k + 2) mod 256: block 1 follows frame C.
constexpr unsigned kDataNumberOffset = 2;

constexpr std::size_t kBlockCharacters = 4000;
constexpr std::size_t kRomFileBufferBytes = 64 * 1024;
// Four check-code digits, "&" and CR, with room to spare.
constexpr std::size_t kFrameTailRoom = 8;
// Replies to frames A and B carry the challenge in characters 7 to 10.
constexpr int kChallengeReplyLength = 17;
constexpr int kAckLength = 13;
constexpr std::size_t kErrorMarkerAt = 7;
constexpr char kErrorMarker = '!';
constexpr std::size_t kChallengeAt = 7;
constexpr std::size_t kChallengeDigits = 4;

constexpr int kDone = 100;

std::string Numbered(unsigned number)
{
    return std::string(kHead) + FormatHex2(number);
}

} // namespace

int CComManager::TakeWebReply(int minimumLength) const
{
    if (m_nRecvLen < minimumLength || m_szRecvBuf[kErrorMarkerAt] == kErrorMarker)
    {
        return kResultWrongReply;
    }
    return CheckCrc();
}

int CComManager::SendWebBlock(std::uint16_t wBlock, int& nPercent)
{
    if (wBlock == 1)
    {
        CloseRomFile();
        m_pRomFile = std::fopen(RomFilePath().c_str(), "r");
        if (m_pRomFile == nullptr)
        {
            return kResultWriteFailed;
        }
        // One read of the file for many blocks instead of one or two for each.
        std::setvbuf(m_pRomFile, nullptr, _IOFBF, kRomFileBufferBytes);
    }
    int result = m_pRomFile == nullptr ? kResultWriteFailed : kResultOk;
    if (result == kResultOk && wBlock == 1)
    {
        result = OpenWebExchange();
    }
    bool last = false;
    if (result == kResultOk)
    {
        // The text goes straight from the file into the frame.
        std::string frame = Numbered((wBlock + kDataNumberOffset) % 256);
        const std::size_t head = frame.size();
        // Room for the check code and the end as well, so that closing the frame does not copy it.
        frame.reserve(head + kBlockCharacters + kFrameTailRoom);
        frame.resize(head + kBlockCharacters);
        const std::size_t count = std::fread(frame.data() + head, 1, kBlockCharacters, m_pRomFile);
        frame.resize(head + count);
        last = wBlock == m_wWebBlockCount;
        result = count == 0 ? kResultWriteFailed : ExchangeWebFrame(std::move(frame), !last, kAckLength);
    }
    if (m_wWebBlockCount != 0)
    {
        nPercent = wBlock * 100 / m_wWebBlockCount;
    }
    if (result != kResultOk || last)
    {
        CloseRomFile();
        DeleteROMFile();
        nPercent = kDone;
    }
    return result;
}

void CComManager::CloseRomFile()
{
    if (m_pRomFile != nullptr)
    {
        std::fclose(m_pRomFile);
        m_pRomFile = nullptr;
    }
}

int CComManager::OpenWebExchange()
{
    std::fseek(m_pRomFile, 0, SEEK_END);
    const long length = std::ftell(m_pRomFile);
    std::fseek(m_pRomFile, 0, SEEK_SET);
    const auto characters = static_cast<unsigned long>(length < 0 ? 0 : length);
    m_wWebBlockCount = static_cast<std::uint16_t>(characters / kBlockCharacters +
                                                  (characters % kBlockCharacters != 0 ? 1 : 0));

    std::string responses[2];
    const std::string challengeFrames[2] = {
        Numbered(kFrameA) + std::string(kOpeningCommand) + std::string(kOpeningParameter), Numbered(kFrameB)};
    for (int i = 0; i < 2; ++i)
    {
        const int result = ExchangeWebFrame(challengeFrames[i], true, kChallengeReplyLength);
        if (result != kResultOk)
        {
            return result;
        }
        responses[i] = ChallengeResponse(std::string_view(m_szRecvBuf + kChallengeAt, kChallengeDigits));
    }
    return ExchangeWebFrame(Numbered(kFrameC) + std::string(kAnswerMark) +
                                ChallengeAnswer(responses[0], responses[1]),
                            true, kAckLength);
}

int CComManager::ExchangeWebFrame(std::string body, bool continues, int minimumReplyLength)
{
    const std::string frame = CloseCrcFrame(std::move(body), continues);
    const int result = SendRecv(frame.data(), static_cast<int>(frame.size()));
    return result != kResultOk ? result : TakeWebReply(minimumReplyLength);
}
