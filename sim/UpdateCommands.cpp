// The firmware update of the simulated controller. The switch into update mode: an opening
// "FWUD" frame with the identification text, the target version and 510 hex digits of filler,
// answered with a 17-byte reply whose bytes 7 to 10 and the filler's digit sum give R; the
// controller's current generation turns R into the number N of frames that follow, numbered
// from 01, all but the last continuing. Then the image: its 4-byte header alone, then blocks of
// 65,536 bytes, each acknowledged with one byte. After the last block the controller restarts.
#include "sim/SimCommands.h"
#include "sim/SimController.h"
#include "sim/SimHex.h"

#include <algorithm>
#include <array>
#include <optional>

namespace
{

constexpr std::string_view kEcho = "38FWUD";
constexpr std::string_view kOpeningIdentification = "38FWUD KorvantisDeviceZORQ RZ4-V";
constexpr std::string_view kIdentification = " KorvantisDeviceZORQ RZ4-V";
constexpr std::size_t kFillerDigits = 510;
// Reply: head (7), mark (7), three count characters (8-10), one more character, check code, CR.
constexpr std::size_t kCountCharacters = 3;
constexpr unsigned char kLowestCountCharacter = 0x20;
constexpr unsigned char kHighestCountCharacter = 0x7E;
constexpr std::size_t kMarkAt = 7;

constexpr std::size_t kImageHeader = 4;
constexpr std::size_t kBodyUnit = 1024;
constexpr std::size_t kBlockSize = 65536;

struct stCountRule
{
    std::string_view generation;
    int below100; // N = R + below100 for R below 100 ...
    int from100;  // ... and N = R - from100 otherwise
};

constexpr std::array<stCountRule, 4> kCountRules{{
    {"V2", 99, 1},
    {"V3", 98, 2},
    {"V4", 98, 2},
    {"LC", 97, 3},
}};

int FrameCount(const std::string& generation, unsigned r)
{
    const auto rule = std::find_if(kCountRules.begin(), kCountRules.end(),
                                   [&](const stCountRule& row) { return row.generation == generation; });
    if (rule == kCountRules.end())
    {
        return static_cast<int>(r);
    }
    return r < 100 ? static_cast<int>(r) + rule->below100 : static_cast<int>(r) - rule->from100;
}

// The filler after the identification text: 510 upper-case hex digits; their character codes
// summed modulo 256, or nothing when the text is not such a filler.
std::optional<unsigned> FillerSum(std::string_view filler)
{
    if (filler.size() != kFillerDigits ||
        !std::all_of(filler.begin(), filler.end(),
                     [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'); }))
    {
        return std::nullopt;
    }
    unsigned sum = 0;
    for (const char ch : filler)
    {
        sum += static_cast<unsigned char>(ch);
    }
    return sum % 256;
}

// Printable characters whose codes add up to `sum` modulo 256 (every value is reachable: three
// characters of 0x20 to 0x7E add up to anything from 96 to 378).
std::string CountCharacters(unsigned sum)
{
    unsigned left = sum % 256 < 3 * kLowestCountCharacter ? sum % 256 + 256 : sum % 256;
    std::string text;
    for (std::size_t i = kCountCharacters; i > 0; --i)
    {
        const unsigned rest = static_cast<unsigned>(i - 1) * kLowestCountCharacter;
        const unsigned code = std::min<unsigned>(kHighestCountCharacter, left - rest);
        text += static_cast<char>(code);
        left -= code;
    }
    return text;
}

// The 17-byte reply to a frame of the switch; `step` counts them from 1 at the opening frame.
stSimReply SwitchReply(CSimController& controller, const stSimFrame& frame, std::size_t step,
                       const std::string& countCharacters)
{
    stSimReply reply = SimNormalReply(frame, countCharacters + "0");
    if (step == controller.Config().update.errorMarkAt)
    {
        controller.Note("error mark in the reply (fault)");
        reply.body[kMarkAt] = kSimErrorMark;
    }
    return reply;
}

SimAnswer AnswerImageBlock(CSimController& controller, const stSimFrame& frame);

// The number of the frame that ends the switch.
int LastNumber(const stSimUpdateState& update)
{
    return std::max(update.frameCount, 1);
}

// The image is complete: the controller restarts with it.
void Restart(CSimController& controller)
{
    stSimUpdateState& update = controller.State().update;
    const stSimUpdateConfig& config = controller.Config().update;
    controller.Note("image of " + std::to_string(update.image.size()) + " bytes in " +
                    std::to_string(update.blocksReceived) + " blocks received; restarts");
    update.switched = false;
    if (config.restartHangsUp)
    {
        controller.HangUpAtNextFrame();
        return;
    }
    update.restartEnds =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(config.restartSilenceMs);
}

// Acknowledges the step just received (1: the header, 2: the first block, ...) and expects the
// next block, or restarts after the last.
SimAnswer AcknowledgeAndGoOn(CSimController& controller)
{
    stSimUpdateState& update = controller.State().update;
    const stSimUpdateConfig& config = controller.Config().update;
    const std::size_t step = update.blocksReceived + 1;
    if (step == config.wrongAcknowledgementAt)
    {
        controller.Note("wrong acknowledgement (fault); the image is not taken further");
        update.switched = false;
        return stSimReply{SimFamily::Raw, std::string(1, static_cast<char>(config.wrongAcknowledgement)),
                          false};
    }
    if (update.blocksReceived < update.blocksExpected)
    {
        controller.ExpectRaw(kBlockSize, AnswerImageBlock);
        if (step + 1 == config.hangUpAtImageStep)
        {
            controller.HangUpAtNextFrame();
        }
    }
    else
    {
        Restart(controller);
    }
    return stSimReply{SimFamily::Raw, std::string(1, static_cast<char>(config.acknowledgement)), false};
}

SimAnswer AnswerImageHeader(CSimController& controller, const stSimFrame& frame)
{
    stSimUpdateState& update = controller.State().update;
    const auto count = [&](std::size_t at)
    {
        return static_cast<std::size_t>(static_cast<unsigned char>(frame.bytes[at])) +
               (static_cast<std::size_t>(static_cast<unsigned char>(frame.bytes[at + 1])) << 8);
    };
    update.bodySize = (count(0) + count(2)) * kBodyUnit;
    update.image = frame.bytes;
    update.blocksReceived = 0;
    update.blocksExpected = (update.bodySize + kBlockSize - 1) / kBlockSize;
    update.paddingZero = true;
    controller.Note("image header: " + std::to_string(update.bodySize) + " body bytes in " +
                    std::to_string(update.blocksExpected) + " blocks");
    return AcknowledgeAndGoOn(controller);
}

SimAnswer AnswerImageBlock(CSimController& controller, const stSimFrame& frame)
{
    stSimUpdateState& update = controller.State().update;
    const std::size_t received = update.image.size() - kImageHeader;
    const std::size_t part = std::min(update.bodySize - received, frame.bytes.size());
    update.image.append(frame.bytes, 0, part);
    update.paddingZero = std::all_of(frame.bytes.begin() + static_cast<std::ptrdiff_t>(part),
                                     frame.bytes.end(), [](char ch) { return ch == 0; });
    ++update.blocksReceived;
    return AcknowledgeAndGoOn(controller);
}

SimAnswer AnswerSwitchFrame(CSimController& controller, const stSimFrame& frame)
{
    stSimUpdateState& update = controller.State().update;
    const std::string& version = controller.Config().update.targetVersion;
    const std::string expectedNumber = SimHex(static_cast<unsigned>(update.nextNumber), 2);
    update.numbers.push_back(frame.sequence);
    if (frame.sequence != expectedNumber)
    {
        return controller.Reject(frame, kEcho, kSimErrorOutOfOrder,
                                 "update-mode frame numbered " + frame.sequence + ", expected " +
                                     expectedNumber);
    }
    const bool last = update.nextNumber == LastNumber(update);
    if (frame.continues == last)
    {
        return controller.Reject(
            frame, kEcho, kSimErrorOutOfOrder,
            "update-mode frame " + expectedNumber +
                (last ? " continues, but it is the last" : " ends the switch too early"));
    }
    const std::string identification = std::string(kIdentification) + version + " ";
    if (!frame.text.starts_with(identification) ||
        !FillerSum(std::string_view(frame.text).substr(identification.size())))
    {
        return controller.Reject(frame, kEcho, kSimErrorBadData,
                                 "update-mode frame " + expectedNumber + " is not \"" + identification +
                                     "\" and 510 hex digits: \"" + frame.text + "\"");
    }
    const SimAnswer answer = SwitchReply(controller, frame, update.numbers.size() + 1, "000");
    if (!last)
    {
        ++update.nextNumber;
        return answer;
    }
    controller.EndExchange();
    update.switched = true;
    controller.Note("in update mode: waits for the image");
    SimExpectImage(controller);
    return answer;
}

} // namespace

SimAnswer AnswerUpdateModeOpening(CSimController& controller, const stSimFrame& frame)
{
    stSimUpdateState& update = controller.State().update;
    const stSimUpdateConfig& config = controller.Config().update;
    update = stSimUpdateState{};
    const std::string identification = std::string(kOpeningIdentification) + config.targetVersion + " ";
    const std::optional<unsigned> fillerSum =
        frame.text.starts_with(identification)
            ? FillerSum(std::string_view(frame.text).substr(identification.size()))
            : std::nullopt;
    if (!fillerSum)
    {
        return controller.Reject(frame, kEcho, kSimErrorBadData,
                                 "opening update-mode frame is not \"" + identification +
                                     "\" and 510 hex digits: \"" + frame.text + "\"");
    }
    if (!frame.continues)
    {
        return controller.Reject(frame, kEcho, kSimErrorOutOfOrder,
                                 "opening update-mode frame does not continue");
    }
    // R = (reply bytes 7 to 10 + filler sum) modulo 256; byte 7 is the normal mark.
    const unsigned fixed = static_cast<unsigned char>(kSimNormalMark) + *fillerSum;
    const std::string countCharacters =
        config.forcedR ? CountCharacters(*config.forcedR + 256 - fixed % 256) : "000";
    unsigned r = fixed;
    for (const char ch : countCharacters)
    {
        r += static_cast<unsigned char>(ch);
    }
    update.r = r % 256;
    update.frameCount = FrameCount(config.generation, update.r);
    update.nextNumber = 1;
    controller.Note("update mode for " + config.generation + ": R = " + std::to_string(update.r) +
                    ", N = " + std::to_string(update.frameCount));
    controller.BeginExchange({"FWUD", std::string(kEcho), SimFamily::Crc, AnswerSwitchFrame});
    return SwitchReply(controller, frame, 1, countCharacters);
}

void SimExpectImage(CSimController& controller)
{
    controller.ExpectRaw(kImageHeader, AnswerImageHeader);
    if (controller.Config().update.hangUpAtImageStep == 1)
    {
        controller.HangUpAtNextFrame();
    }
}

bool SimBusyAfterRestart(CSimController& controller)
{
    stSimUpdateState& update = controller.State().update;
    if (!update.restarted || update.busyReads >= controller.Config().update.busyReadsAfterRestart)
    {
        return false;
    }
    ++update.busyReads;
    controller.Note("busy after the restart: error reply");
    return true;
}

bool SimRestarting(CSimController& controller)
{
    stSimUpdateState& update = controller.State().update;
    if (!update.restartEnds)
    {
        return false;
    }
    if (std::chrono::steady_clock::now() < *update.restartEnds)
    {
        controller.Note("restarting: no answer");
        return true;
    }
    update.restartEnds.reset();
    update.restarted = true;
    controller.Config().firmVer = controller.Config().update.newFirmVer;
    controller.Note("restarted with firmware " + controller.Config().firmVer);
    return false;
}
