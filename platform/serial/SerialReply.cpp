// Taking one reply from the line. A reply reaches the port in pieces (a USB-serial adapter
// hands long replies over in several transfers), so it is assembled from as many reads as it takes.
#include "platform/serial/SerialPort.h"
#include "platform/serial/SerialWait.h"

#include <algorithm>
#include <poll.h>

namespace
{

enum class PieceResult
{
    Read,
    Quiet, // nothing more within the time allowed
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
        return PieceResult::Quiet;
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
            return PieceResult::Read;
        }
    }
    return PieceResult::HungUp;
}

} // namespace

SerialReplyResult SerialReadReply(SerialHandle handle, char* buffer, const SerialReplyLimits& limits)
{
    const CDeadline deadline(limits.replyLimitMs);
    std::size_t length = 0;
    while (length < limits.capacity)
    {
        const bool started = length > 0;
        if (started && buffer[length - 1] == limits.terminator)
        {
            break;
        }
        if (limits.expectedLength != 0 && length >= limits.expectedLength)
        {
            // Complete by its length. One look without waiting takes what is queued behind it, so
            // that a longer reply is seen as such; whatever that look meets (the far end hanging
            // up after its answer, say) concerns the next transaction, not this reply.
            ReadPiece(handle, buffer, limits.capacity, length, 0);
            break;
        }
        const int remainingMs = deadline.RemainingMs();
        if (remainingMs == 0)
        {
            break;
        }
        const int waitMs = started ? std::min(limits.quietGapMs, remainingMs) : remainingMs;
        const PieceResult piece = ReadPiece(handle, buffer, limits.capacity, length, waitMs);
        if (piece == PieceResult::HungUp)
        {
            return {SerialReplyStatus::HungUp, length};
        }
        if (piece == PieceResult::Failed)
        {
            return {SerialReplyStatus::Failed, length};
        }
        if (piece == PieceResult::Quiet)
        {
            break;
        }
    }
    if (length == 0)
    {
        return {SerialReplyStatus::NoReply, 0};
    }
    return {SerialReplyStatus::Received, length};
}
