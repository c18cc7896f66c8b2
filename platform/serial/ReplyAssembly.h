#pragma once
// Deciding, piece by piece, when a reply taken from the line is whole. Nothing here reads the line
// or the clock: the caller reads, keeps the time and asks after each piece what to do next.
#include "platform/serial/SerialPort.h"

#include <string_view>

struct ReplyDecision
{
    ReplyStep step;
    int waitMs; // for WaitForMore: how long the next piece may take; else 0
};

// received: every byte of the reply so far, the piece that just arrived at its end; elapsedMs: the
// time since the reply was awaited; quietMs: the time since the last byte (of no account before the
// first). A reply cut by the reply limit before its first byte is no reply at all.
ReplyDecision NextReplyStep(const SerialReplyLimits& limits, std::string_view received, int elapsedMs,
                            int quietMs);
