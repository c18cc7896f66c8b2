/*
 * Builds the controller link's session log lines. Open, tx and rx lines each end with " result
 * <code>" and a reason when there is one. LogSent and LogReceived get a per-thread buffer from
 * FrameDetails, extend it and pass it to LogSessionFrame; the buffer is cleared on each call, so
 * the reference must be used before the next frame on that thread. The open, tx and rx functions
 * return at once when the session log is inactive, so no text is built then.
 */
#include "comm/TransactionLog.h"

#include "platform/res/Utf8.h"
#include "platform/sys/SessionLog.h"

#include <cstring>

namespace
{

constexpr std::size_t kHexShown = 16;

// Appends " result <code>", then the reason after a space; an empty reason adds nothing, so a good
// open reads "open /dev/ttyUSB0 result 0".
void AppendResult(std::string& details, int result, const std::string& reason)
{
    details += " result ";
    AppendLogNumber(details, result);
    if (!reason.empty())
    {
        details += ' ';
        details += reason;
    }
}

// "<length> <bytes>": how a frame's line begins, in a buffer that keeps its room from frame to
// frame, so that a line costs no allocation.
std::string& FrameDetails(std::string_view bytes)
{
    // Each thread keeps its own buffer, so frames logged from two threads never write into the
    // same text.
    thread_local std::string details;
    details.clear();
    AppendLogNumber(details, static_cast<long long>(bytes.size()));
    if (!bytes.empty())
    {
        details += ' ';
        AppendLoggedBytes(details, bytes);
    }
    return details;
}

// Why a reply ended where it did, when not at its terminator or its expected length.
std::string ReplyEnding(const SerialReplyResult& reply)
{
    // A lambda, so the byte count is turned into text only in the branches that name it.
    const auto bytes = [&] { return std::to_string(reply.length) + " bytes"; };
    switch (reply.status)
    {
    case SerialReplyStatus::NoReply:
        return "no reply";
    case SerialReplyStatus::HungUp:
        return "line hung up after " + bytes();
    case SerialReplyStatus::Failed:
        return "read failed after " + bytes();
    case SerialReplyStatus::Received:
        break;
    }
    // Reached only for a received reply. A reply that ended at its terminator or at its expected
    // length gives an empty text, which LogReceived leaves out.
    switch (reply.ending)
    {
    case ReplyStep::CutByQuietGap:
        return "cut after " + bytes() + " (line quiet)";
    case ReplyStep::CutByReplyLimit:
        return "cut after " + bytes() + " (reply time over)";
    case ReplyStep::CutByCapacity:
        return "cut after " + bytes() + " (buffer full)";
    case ReplyStep::WaitForMore:
    case ReplyStep::CompleteByTerminator:
    case ReplyStep::CompleteByLength:
        break;
    }
    return {};
}

} // namespace

void AppendLoggedBytes(std::string& out, std::string_view bytes)
{
    // A frame that is all printable text is quoted whole; anything else shows as "bytes" and at
    // most the first kHexShown, 16, bytes in hex.
    if (IsLogText(bytes))
    {
        AppendQuotedLogText(out, bytes);
        return;
    }
    out += "bytes ";
    AppendHexLogBytes(out, bytes, kHexShown);
}

void LogChosenPort(const std::wstring& port, const std::wstring& description)
{
    LogSession("port", WideToUtf8(port) + " " + QuotedLogText(WideToUtf8(description)));
}

void LogPortOpen(const std::wstring& path, const SerialOpenResult& opened, int result)
{
    if (!SessionLogActive())
        return;
    std::string details = WideToUtf8(path);
    AppendResult(details, result,
                 opened.status == SerialOpenStatus::Opened ? std::string()
                                                           : SerialOpenErrorText(opened.error));
    LogSession("open", details);
}

void LogSent(std::string_view bytes, const SerialWriteResult& written, int result)
{
    if (!SessionLogActive())
        return;
    std::string reason;
    // The timeout is tested first, as in the write's result code, so a write that both timed out
    // and set an error is logged as a timeout.
    if (!written.completed)
        reason = "timed out after " + std::to_string(written.transferred) + " bytes";
    else if (written.error != 0)
        reason = std::string(std::strerror(written.error)) + " after " + std::to_string(written.transferred) +
                 " bytes";
    std::string& details = FrameDetails(bytes);
    AppendResult(details, result, reason);
    LogSessionFrame("tx", details);
}

void LogReceived(std::string_view bytes, const SerialReplyResult& reply, int result)
{
    if (!SessionLogActive())
        return;
    std::string& details = FrameDetails(bytes);
    if (const std::string ending = ReplyEnding(reply); !ending.empty())
    {
        details += ' ';
        details += ending;
    }
    // The reason is left empty here because the ending text added above already says why the reply
    // ended.
    AppendResult(details, result, {});
    LogSessionFrame("rx", details);
}
