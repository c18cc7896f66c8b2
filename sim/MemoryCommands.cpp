// Reading and writing the word areas WL and WR. Words travel as 4 upper-case hex digits each.
// A read answers with the first frame and then one frame per "<EE3C&" request; a write comes in
// frames that continue until the last, which the controller checks as a whole.
#include "sim/SimCommands.h"
#include "sim/SimController.h"
#include "sim/SimHex.h"

#include <cstdint>

namespace
{

constexpr std::size_t kDigitsPerWord = 4;
// Data characters in the first reply frame of a read (after "<EE$RC") and in each further one.
constexpr std::size_t kFirstReadChunk = 2036;
constexpr std::size_t kNextReadChunk = 2040;
constexpr std::string_view kReadHead = "RC";
// "WCC", the area letter, the first and the last word: the head of the first frame of a write.
constexpr std::size_t kWriteCommandLength = 12;
constexpr std::string_view kWriteDone = "WC";

std::vector<std::uint16_t>& Words(stSimConfig& config, char area)
{
    return area == 'L' ? config.wl : config.wr;
}

std::size_t AreaWords(char area)
{
    return area == 'L' ? kSimWlWords : kSimWrWords;
}

std::string& SentText(stSimMemoryState& memory, char area)
{
    return area == 'L' ? memory.sentWL : memory.sentWR;
}

std::string AreaName(char area)
{
    return area == 'L' ? "WL" : "WR";
}

std::string HexWords(const std::vector<std::uint16_t>& words, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += SimHex(i < words.size() ? words[i] : 0U, 4);
    return text;
}

// The next reply frame of the read in progress; the last one ends the exchange.
stSimReply NextReadFrame(CSimController& controller, const stSimFrame& frame, std::size_t chunk,
                         std::string_view head)
{
    stSimMemoryState& memory = controller.State().memory;
    const std::string data = memory.readText.substr(memory.readOffset, chunk);
    memory.readOffset += data.size();
    const bool continues = memory.readOffset < memory.readText.size();
    if (!continues)
    {
        controller.EndExchange();
    }
    return head.empty() ? SimDataReply(frame, data, continues)
                        : SimNormalReply(frame, std::string(head) + data, continues);
}

SimAnswer AnswerReadNext(CSimController& controller, const stSimFrame& frame)
{
    if (!frame.text.empty() || !frame.continues)
    {
        return controller.Reject(frame, {}, kSimErrorOutOfOrder,
                                 "expected \"<EE3C&\" for the next reply frame of the read, got \"" +
                                     frame.bytes + "\"");
    }
    return NextReadFrame(controller, frame, kNextReadChunk, {});
}

SimAnswer StartRead(CSimController& controller, const stSimFrame& frame, char area)
{
    stSimMemoryState& memory = controller.State().memory;
    memory.readText = HexWords(Words(controller.Config(), area), AreaWords(area));
    memory.readOffset = 0;
    SentText(memory, area) = memory.readText;
    controller.BeginExchange({"RCC" + std::string(1, area), "", SimFamily::Extended, AnswerReadNext});
    return NextReadFrame(controller, frame, kFirstReadChunk, kReadHead);
}

// The whole area has arrived: it must be the right number of hex words. The words are compared
// with those last sent to the tool and then kept.
SimAnswer FinishWrite(CSimController& controller, const stSimFrame& frame)
{
    controller.EndExchange();
    stSimMemoryState& memory = controller.State().memory;
    const char area = memory.writeArea;
    const std::size_t words = AreaWords(area);
    const std::string& written = memory.writeText;
    if (written.size() != words * kDigitsPerWord || !IsUpperHex(written))
    {
        return controller.Reject(frame, {}, kSimErrorBadData,
                                 AreaName(area) + " write of " + std::to_string(written.size()) +
                                     " characters; expected " + std::to_string(words * kDigitsPerWord) +
                                     " upper-case hex digits");
    }
    std::vector<std::uint16_t>& held = Words(controller.Config(), area);
    const std::string& sent = SentText(memory, area);
    const std::string reference = sent.empty() ? HexWords(held, words) : sent;
    std::size_t differing = 0;
    held.assign(words, 0);
    for (std::size_t i = 0; i < words; ++i)
    {
        const std::string_view word = std::string_view(written).substr(i * kDigitsPerWord, kDigitsPerWord);
        differing += word != std::string_view(reference).substr(i * kDigitsPerWord, kDigitsPerWord) ? 1 : 0;
        held[i] = static_cast<std::uint16_t>(std::stoul(std::string(word), nullptr, 16));
    }
    memory.writes.push_back({area, words, differing});
    if (differing > 0)
    {
        controller.Violation(AreaName(area) + " written back with " + std::to_string(differing) +
                             " words that differ from the words sent");
    }
    else
    {
        controller.Note(AreaName(area) + " written back equal to the words sent");
    }
    return SimNormalReply(frame, kWriteDone);
}

// A frame of a write that continues is acknowledged with "<EE", its check code, "&" and CR.
SimAnswer TakeWriteData(CSimController& controller, const stSimFrame& frame, std::string_view data)
{
    stSimMemoryState& memory = controller.State().memory;
    memory.writeText.append(data);
    if (!frame.continues)
    {
        return FinishWrite(controller, frame);
    }
    if (memory.writeText.size() > AreaWords(memory.writeArea) * kDigitsPerWord)
    {
        return controller.Reject(frame, {}, kSimErrorBadData,
                                 AreaName(memory.writeArea) + " write goes past the area");
    }
    return SimDataReply(frame, {}, true);
}

SimAnswer AnswerWriteNext(CSimController& controller, const stSimFrame& frame)
{
    return TakeWriteData(controller, frame, frame.text);
}

SimAnswer StartWrite(CSimController& controller, const stSimFrame& frame, char area)
{
    stSimMemoryState& memory = controller.State().memory;
    memory.writeArea = area;
    memory.writeText.clear();
    controller.BeginExchange({"WCC" + std::string(1, area), "", SimFamily::Extended, AnswerWriteNext});
    return TakeWriteData(controller, frame, std::string_view(frame.text).substr(kWriteCommandLength));
}

} // namespace

SimAnswer AnswerReadWL(CSimController& controller, const stSimFrame& frame)
{
    return StartRead(controller, frame, 'L');
}

SimAnswer AnswerReadWR(CSimController& controller, const stSimFrame& frame)
{
    return StartRead(controller, frame, 'R');
}

SimAnswer AnswerWriteWL(CSimController& controller, const stSimFrame& frame)
{
    return StartWrite(controller, frame, 'L');
}

SimAnswer AnswerWriteWR(CSimController& controller, const stSimFrame& frame)
{
    return StartWrite(controller, frame, 'R');
}
