// Saving the word areas WL0-WL1023 and WR0-WR2047 before an update and writing them back after it.
#include "comm/CheckCodes.h"
#include "comm/ComManager.h"
#include "comm/ReplyFields.h"
#include "comm/ResultCodes.h"

#include <span>

namespace
{

constexpr std::size_t kMarkAt = 3;

// One transaction of a read: the frame sent and the reply frame it brings.
struct stReadStep
{
    std::string_view request;
    std::size_t replyLength;
    std::size_t dataAt;
    std::size_t dataCount;
};

// Asks for the next reply frame of a read.
constexpr std::string_view kReadNext = "<EE3C&\r";

constexpr stReadStep kReadWL[] = {
    {"<EE#RCCL0000102301\r", 2046, 6, 2036},
    {kReadNext, 2047, 3, 2040},
    {kReadNext, 26, 3, 20},
};
constexpr stReadStep kReadWR[] = {
    {"<EE#RCCR000020471E\r", 2046, 6, 2036},
    {kReadNext, 2047, 3, 2040},
    {kReadNext, 2047, 3, 2040},
    {kReadNext, 2047, 3, 2040},
    {kReadNext, 42, 3, 36},
};

// A write: the head of its first frame and the number of hex characters of the area.
struct stWriteArea
{
    std::string_view head;
    std::size_t characters;
};

constexpr stWriteArea kWriteWL = {"<EE#WCCL00001023", 4096};
constexpr stWriteArea kWriteWR = {"<EE#WCCR00002047", 8192};
constexpr std::string_view kContinuationHead = "<EE";
constexpr std::string_view kBccPlaceHolder = "**&";
constexpr std::size_t kWriteChunk = 2000;
constexpr std::size_t kWriteAckLength = 7;  // a frame that continues
constexpr std::size_t kWriteDoneLength = 9; // the last frame of an area

// Reads one area into text; text stays empty unless every frame arrived.
int ReadWordArea(CComManager& manager, std::span<const stReadStep> steps, std::string& text)
{
    text.clear();
    for (const stReadStep& step : steps)
    {
        int result = manager.SendRecv(step.request.data(), static_cast<int>(step.request.size()));
        if (result == kResultOk)
        {
            result = manager.TakeWordAreaFrame(step.replyLength, step.dataAt, step.dataCount, text);
        }
        if (result != kResultOk)
        {
            text.clear();
            return result;
        }
    }
    return kResultOk;
}

// Writes one area from text in frames of 2000 characters; the number of frames follows from the
// area, so a text too short gives frames with less data or none.
int WriteWordArea(CComManager& manager, const stWriteArea& area, const std::string& text)
{
    for (std::size_t at = 0; at < area.characters; at += kWriteChunk)
    {
        const bool last = at + kWriteChunk >= area.characters;
        std::string body(at == 0 ? area.head : kContinuationHead);
        body += ReplyField(text, at, std::min(kWriteChunk, area.characters - at));
        if (!last)
        {
            body += kBccPlaceHolder;
        }
        const stCheckText check = MakeBcc(body);
        const std::string frame = body.substr(0, check.coveredLength) + check.checkText;
        int result = manager.SendRecv(frame.data(), static_cast<int>(frame.size()));
        if (result == kResultOk)
        {
            result = manager.TakeWriteAck(last ? kWriteDoneLength : kWriteAckLength);
        }
        if (result != kResultOk)
        {
            return result;
        }
    }
    return kResultOk;
}

} // namespace

int CComManager::BackupWLWR()
{
    const int result = ReadWordArea(*this, kReadWL, m_strBkupWL);
    if (result != kResultOk)
    {
        return result;
    }
    const int resultWR = ReadWordArea(*this, kReadWR, m_strBkupWR);
    if (resultWR != kResultOk)
    {
        m_strBkupWL.clear();
    }
    return resultWR;
}

int CComManager::RestoreWLWR()
{
    int result = WriteWordArea(*this, kWriteWL, m_strBkupWL);
    if (result == kResultOk)
    {
        result = WriteWordArea(*this, kWriteWR, m_strBkupWR);
    }
    // A backup is written back at most once.
    m_strBkupWL.clear();
    m_strBkupWR.clear();
    return result;
}

int CComManager::TakeWordAreaFrame(std::size_t length, std::size_t dataAt, std::size_t dataCount,
                                   std::string& area) const
{
    const std::string_view reply = ReplyText();
    if (!IsNormalReplyOfLength(reply, length, kMarkAt))
    {
        return kResultWrongReply;
    }
    if (const int check = CheckBcc(); check != kResultOk)
    {
        return check;
    }
    area += ReplyField(reply, dataAt, dataCount);
    return kResultOk;
}

int CComManager::TakeWriteAck(std::size_t length) const
{
    return IsNormalReplyOfLength(ReplyText(), length, kMarkAt) ? CheckBcc() : kResultWrongReply;
}
