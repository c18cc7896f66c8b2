/*
 * Decides one step of reply assembly from the bytes so far and two elapsed times, checking in a
 * fixed order: capacity, terminator, expected length, reply limit, then the quiet gap. Because
 * capacity comes first, a full buffer is reported as cut even if its last byte is the terminator.
 */
#include "platform/serial/ReplyAssembly.h"

#include <algorithm>

ReplyDecision NextReplyStep(const SerialReplyLimits& limits, std::string_view received, int elapsedMs,
                            int quietMs)
{
    if (received.size() >= limits.capacity)
    {
        return {ReplyStep::CutByCapacity, 0};
    }
    const bool started = !received.empty();
    // Only a terminator at the end counts: one inside a piece is followed by more of the reply.
    if (started && received.back() == limits.terminator)
    {
        return {ReplyStep::CompleteByTerminator, 0};
    }
    if (limits.expectedLength != 0 && received.size() >= limits.expectedLength)
    {
        return {ReplyStep::CompleteByLength, 0};
    }
    const int replyLeftMs = limits.replyLimitMs - elapsedMs;
    if (replyLeftMs <= 0)
    {
        return {ReplyStep::CutByReplyLimit, 0};
    }
    if (!started)
    {
        // Before the first byte the quiet gap does not apply; only the reply limit bounds the
        // wait.
        return {ReplyStep::WaitForMore, replyLeftMs};
    }
    const int gapLeftMs = limits.quietGapMs - quietMs;
    if (gapLeftMs <= 0)
    {
        return {ReplyStep::CutByQuietGap, 0};
    }
    // Waits for whichever time runs out first: with a limit of 1000, a gap of 50, 980 elapsed and
    // 10 quiet, the gap leaves 40 and the reply 20, so the wait is 20.
    return {ReplyStep::WaitForMore, std::min(gapLeftMs, replyLeftMs)};
}
