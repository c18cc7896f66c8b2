#include "comm/TransactionLog.h"

#include "platform/res/Utf8.h"
#include "platform/sys/SessionLog.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr std::size_t kHexShown = 16;

bool IsText(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char ch) { return (ch >= 0x20 && ch < 0x7F) || ch == '\r' || ch == '\n'; });
}

void AppendResult(std::string& details, int result, const std::string& reason)
{
    details += " result ";
    details += std::to_string(result);
    if (!reason.empty())
    {
        details += ' ';
        details += reason;
    }
}

// "<length> <bytes>": how a frame's line begins.
std::string FrameDetails(std::string_view bytes)
{
    std::string details = std::to_string(bytes.size());
    if (!bytes.empty())
    {
        details += ' ';
        details += LoggedBytes(bytes);
    }
    return details;
}

// Why a reply ended where it did, when not at its terminator or its expected length.
std::string ReplyEnding(const SerialReplyResult& reply)
{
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

std::string LoggedBytes(std::string_view bytes)
{
    return IsText(bytes) ? QuotedLogText(bytes) : "bytes " + HexLogBytes(bytes, kHexShown);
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
    if (!written.completed)
        reason = "timed out after " + std::to_string(written.transferred) + " bytes";
    else if (written.error != 0)
        reason = std::string(std::strerror(written.error)) + " after " + std::to_string(written.transferred) +
                 " bytes";
    std::string details = FrameDetails(bytes);
    AppendResult(details, result, reason);
    LogSessionFrame("tx", details);
}

void LogReceived(std::string_view bytes, const SerialReplyResult& reply, int result)
{
    if (!SessionLogActive())
        return;
    std::string details = FrameDetails(bytes);
    if (const std::string ending = ReplyEnding(reply); !ending.empty())
    {
        details += ' ';
        details += ending;
    }
    AppendResult(details, result, {});
    LogSessionFrame("rx", details);
}
