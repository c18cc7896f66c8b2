// The web-content exchange of the simulated controller.
//
// Frame A ">@EEE00#1FWEBW10" (continues) is answered with the first challenge, frame B ">@EEE01"
// (continues, no data) with the second. Both replies are 17 bytes: the head (7 characters), the
// challenge word as 4 hex digits (characters 7 to 10), "0", the CRC and CR. Frame C ">@EEE02",
// "99" and 32 hex digits (continues) must hold the secret block encrypted under the key made of
// the key base with each challenge's response (the word rotated right by 2 bits, 4 upper-case hex
// digits) in bytes 0 to 3 and 8 to 11. Then data frame k, numbered (k + 2) mod 256, carries the
// next 4,000 characters of the archive's hex text (the last one the rest), and continues unless
// it ends the text; the archive's 12-byte header tells how long the text is. Frame C and every
// data frame are answered with a 13-byte acknowledgement: the head, "$", the CRC and CR.
#include "sim/SimCipher.h"
#include "sim/SimCommands.h"
#include "sim/SimController.h"
#include "sim/SimHex.h"

#include <algorithm>
#include <random>

namespace
{

constexpr std::string_view kEcho = "1FWEBW";
constexpr std::string_view kSecretBlock = "Tq4#Lm8!Vz2@Rk6%";
constexpr std::string_view kAnswerMark = "99";
constexpr std::size_t kAnswerDigits = 32;
constexpr std::size_t kBlockCharacters = 4000;
constexpr std::size_t kHeaderCharacters = 24; // the archive's 12-byte header as text
constexpr std::size_t kFrameB = 2;
constexpr std::size_t kFrameC = 3;

#ifdef RZ4_SIM_KEY_BASE
constexpr std::string_view kDefaultKeyBase = RZ4_SIM_KEY_BASE;
#else
constexpr std::string_view kDefaultKeyBase = "3A915C07D46BE2187F40A9335EC80B96";
#endif

int DigitValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

std::uint16_t DrawChallenge(const std::optional<std::uint16_t>& fixed)
{
    thread_local std::mt19937 generator{std::random_device{}()};
    return fixed ? *fixed : static_cast<std::uint16_t>(generator() & 0xFFFFU);
}

// The response the tool must have made from a challenge word.
std::string Response(std::uint16_t challenge)
{
    return SimHex(static_cast<unsigned>((challenge >> 2) | (challenge << 14)) & 0xFFFFU, 4);
}

std::string ExpectedAnswer(const SimKeyBase& keyBase, const stSimWebState& web)
{
    SimBlock key = keyBase;
    const std::string response1 = Response(web.challenge1);
    const std::string response2 = Response(web.challenge2);
    std::copy(response1.begin(), response1.end(), key.begin());
    std::copy(response2.begin(), response2.end(), key.begin() + 8);
    SimBlock secret{};
    std::copy(kSecretBlock.begin(), kSecretBlock.end(), secret.begin());
    std::string answer;
    for (const std::uint8_t byte : SimEncrypt128(key, secret))
    {
        answer += SimHex(byte, 2);
    }
    return answer;
}

stSimReply ChallengeReply(const stSimFrame& frame, std::uint16_t challenge, bool lowerCase)
{
    return SimDataReply(frame, SimHex(challenge, 4, lowerCase) + "0", false);
}

std::uint64_t BigEndian32(std::string_view hex, std::size_t byteAt)
{
    std::uint64_t value = 0;
    for (std::size_t i = 2 * byteAt; i < 2 * byteAt + 8; ++i)
    {
        value = value * 16 + static_cast<std::uint64_t>(DigitValue(hex[i]));
    }
    return value;
}

SimAnswer AnswerDataFrame(CSimController& controller, const stSimFrame& frame)
{
    stSimWebState& web = controller.State().web;
    const std::string label = "data frame " + std::to_string(web.dataFrames + 1);
    if (!IsUpperHex(frame.text) || frame.text.size() % 2 != 0)
    {
        return controller.Reject(frame, kEcho, kSimErrorBadData, label + " is not upper-case hex bytes");
    }
    if (web.dataFrames == 0)
    {
        if (frame.text.size() < kHeaderCharacters)
        {
            return controller.Reject(frame, kEcho, kSimErrorBadData,
                                     label + " is shorter than the archive's header");
        }
        web.textExpected = 2 * (12 + BigEndian32(frame.text, 0) + BigEndian32(frame.text, 4));
        controller.Note("archive text of " + std::to_string(web.textExpected) + " characters announced");
    }
    const std::uint64_t received = 2 * web.archive.size();
    const std::uint64_t size =
        std::min<std::uint64_t>(kBlockCharacters, web.textExpected - std::min(received, web.textExpected));
    if (frame.text.size() != size)
    {
        return controller.Reject(frame, kEcho, kSimErrorBadData,
                                 label + " carries " + std::to_string(frame.text.size()) +
                                     " characters, expected " + std::to_string(size));
    }
    const bool last = received + size == web.textExpected;
    if (frame.continues == last)
    {
        return controller.Reject(
            frame, kEcho, kSimErrorOutOfOrder,
            label + (last ? " continues, but it ends the text" : " does not continue, but the text goes on"));
    }
    for (std::size_t i = 0; i < frame.text.size(); i += 2)
    {
        web.archive += static_cast<char>(DigitValue(frame.text[i]) * 16 + DigitValue(frame.text[i + 1]));
    }
    ++web.dataFrames;
    if (last)
    {
        web.complete = true;
        controller.EndExchange();
        controller.Note("web content of " + std::to_string(web.archive.size()) + " bytes in " +
                        std::to_string(web.dataFrames) + " data frames received");
    }
    return SimNormalReply(frame, "");
}

SimAnswer AnswerWebStep(CSimController& controller, const stSimFrame& frame)
{
    stSimWebState& web = controller.State().web;
    const stSimWebConfig& config = controller.Config().web;
    const std::size_t step = ++web.step;
    // A, B and C are numbered 00, 01 and 02; data frame k is (k + 2) mod 256.
    const std::string expectedNumber = SimHex(static_cast<unsigned>((step - 1) % 256), 2);
    if (frame.sequence != expectedNumber)
    {
        return controller.Reject(frame, kEcho, kSimErrorOutOfOrder,
                                 "web frame numbered " + frame.sequence + ", expected " + expectedNumber);
    }
    if (step == config.errorReplyAt)
    {
        controller.Note("error reply (fault)");
        controller.EndExchange();
        return SimErrorReply(frame, kEcho, controller.Config().faults.errorCode);
    }
    if (step > kFrameC)
    {
        return AnswerDataFrame(controller, frame);
    }
    if (!frame.continues)
    {
        return controller.Reject(frame, kEcho, kSimErrorOutOfOrder,
                                 "web frame " + expectedNumber + " does not continue");
    }
    if (step == kFrameB)
    {
        if (!frame.text.empty())
        {
            return controller.Reject(frame, kEcho, kSimErrorBadData,
                                     "frame B carries data: \"" + frame.text + "\"");
        }
        web.challenge2 = DrawChallenge(config.challenge2);
        return ChallengeReply(frame, web.challenge2, config.lowerCase);
    }
    const std::string expected = std::string(kAnswerMark) + ExpectedAnswer(config.keyBase, web);
    if (frame.text != expected)
    {
        return controller.Reject(frame, kEcho, kSimErrorBadData,
                                 "frame C is not the secret block under the expected key: \"" + frame.text +
                                     "\", expected \"" + expected + "\"");
    }
    web.answered = true;
    controller.Note("challenges answered");
    return SimNormalReply(frame, "");
}

// The hang-up knob aims at the frame after the one just answered.
void HangUpIfNext(CSimController& controller)
{
    if (controller.Config().web.hangUpAt == controller.State().web.step + 1)
    {
        controller.HangUpAtNextFrame();
    }
}

SimAnswer AnswerWebFrame(CSimController& controller, const stSimFrame& frame)
{
    SimAnswer answer = AnswerWebStep(controller, frame);
    HangUpIfNext(controller);
    return answer;
}

} // namespace

SimKeyBase DefaultSimKeyBase()
{
    return *ParseSimKeyBase(kDefaultKeyBase);
}

std::optional<SimKeyBase> ParseSimKeyBase(std::string_view hex)
{
    if (hex.size() != 2 * SimKeyBase().size() ||
        !std::all_of(hex.begin(), hex.end(), [](char ch) { return DigitValue(ch) >= 0; }))
    {
        return std::nullopt;
    }
    SimKeyBase keyBase{};
    for (std::size_t i = 0; i < keyBase.size(); ++i)
    {
        keyBase[i] = static_cast<std::uint8_t>(DigitValue(hex[2 * i]) * 16 + DigitValue(hex[2 * i + 1]));
    }
    return keyBase;
}

SimAnswer AnswerWebOpening(CSimController& controller, const stSimFrame& frame)
{
    stSimWebState& web = controller.State().web;
    const stSimWebConfig& config = controller.Config().web;
    web = stSimWebState{};
    web.step = 1;
    if (!frame.continues)
    {
        return controller.Reject(frame, kEcho, kSimErrorOutOfOrder, "frame A does not continue");
    }
    if (config.errorReplyAt == 1)
    {
        controller.Note("error reply (fault)");
        return SimErrorReply(frame, kEcho, controller.Config().faults.errorCode);
    }
    web.challenge1 = DrawChallenge(config.challenge1);
    controller.BeginExchange({"WEBW", std::string(kEcho), SimFamily::Crc, AnswerWebFrame});
    HangUpIfNext(controller);
    return ChallengeReply(frame, web.challenge1, config.lowerCase);
}
