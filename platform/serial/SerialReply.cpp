// Taking one reply from the line. A reply reaches the port in pieces (a USB-serial adapter
// hands long replies over in several transfers), so it is assembled from as many reads as it takes;
// after each piece NextReplyStep tells whether the reply is whole.
#include "platform/serial/ReplyAssembly.h"
#include "platform/serial/SerialPort.h"
#include "platform/serial/SerialWait.h"

#include <chrono>
#include <poll.h>

namespace
{

enum class PieceResult
{
    Taken, // what arrived within the time allowed, possibly nothing
    HungUp,
    Failed,
};

// Waits up to timeoutMs for the next piece and appends it, without going past the capacity.
PieceResult ReadPiece(SerialHandle handle, char* buffer, std::size_t capacity, std::size_t& length,
                      int timeoutMs)
{
    const int events = WaitForEvents(handle, POLLIN, timeoutMs);
    if (events < 0 || (events & POLLNVAL) != 0)
    {
        return PieceResult::Failed;
    }
    if (events == 0)
    {
        return PieceResult::Taken;
    }
    if ((events & POLLIN) != 0)
    {
        const std::ptrdiff_t got = SerialRead(handle, buffer + length, capacity - length);
        if (got < 0)
        {
            return PieceResult::Failed;
        }
        length += static_cast<std::size_t>(got);
        // Readable with nothing to read is the end of the line once the far end has gone.
        if (got > 0 || (events & POLLHUP) == 0)
        {
            return PieceResult::Taken;
        }
    }
    return PieceResult::HungUp;
}

using Clock = std::chrono::steady_clock;

// Whole milliseconds since `since`, rounded down so that no limit counts as passed too early.
int MsSince(Clock::time_point since)
{
    return static_cast<int>(std::chrono::floor<std::chrono::milliseconds>(Clock::now() - since).count());
}

} // namespace

SerialReplyResult SerialReadReply(SerialHandle handle, char* buffer, const SerialReplyLimits& limits)
{
    const Clock::time_point start = Clock::now();
    Clock::time_point lastByte = start;
    std::size_t length = 0;
    ReplyStep ending = ReplyStep::WaitForMore;
    for (;;)
    {
        const ReplyDecision next =
            NextReplyStep(limits, std::string_view(buffer, length), MsSince(start), MsSince(lastByte));
        if (next.step == ReplyStep::CompleteByLength)
        {
            // One look without waiting takes what is queued behind it, so that a longer reply is
            // seen as such; whatever that look meets (the far end hanging up after its answer, say)
            // concerns the next transaction, not this reply.
            ReadPiece(handle, buffer, limits.capacity, length, 0);
        }
        if (next.step != ReplyStep::WaitForMore)
        {
            ending = next.step;
            break;
        }
        const std::size_t lengthBefore = length;
        const PieceResult piece = ReadPiece(handle, buffer, limits.capacity, length, next.waitMs);
        if (piece == PieceResult::HungUp)
        {
            return {SerialReplyStatus::HungUp, length};
        }
        if (piece == PieceResult::Failed)
        {
            return {SerialReplyStatus::Failed, length};
        }
        if (length > lengthBefore)
        {
            lastByte = Clock::now();
        }
    }
    if (length == 0)
    {
        return {SerialReplyStatus::NoReply, 0, ending};
    }
    return {SerialReplyStatus::Received, length, ending};
}
