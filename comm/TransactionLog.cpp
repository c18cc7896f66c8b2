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

std::string ResultText(int result, const std::string& reason)
{
    return "result " + std::to_string(result) + (reason.empty() ? std::string() : " " + reason);
}

// Why a reply ended where it did, when not at its terminator or its expected length.
std::string ReplyEnding(const SerialReplyResult& reply)
{
    const std::string bytes = std::to_string(reply.length) + " bytes";
    switch (reply.status)
    {
    case SerialReplyStatus::NoReply:
        return "no reply";
    case SerialReplyStatus::HungUp:
        return "line hung up after " + bytes;
    case SerialReplyStatus::Failed:
        return "read failed after " + bytes;
    case SerialReplyStatus::Received:
        break;
    }
    switch (reply.ending)
    {
    case ReplyStep::CutByQuietGap:
        return "cut after " + bytes + " (line quiet)";
    case ReplyStep::CutByReplyLimit:
        return "cut after " + bytes + " (reply time over)";
    case ReplyStep::CutByCapacity:
        return "cut after " + bytes + " (buffer full)";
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
    const std::string reason =
        opened.status == SerialOpenStatus::Opened ? std::string() : SerialOpenErrorText(opened.error);
    LogSession("open", WideToUtf8(path) + " " + ResultText(result, reason));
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
    LogSession("tx",
               std::to_string(bytes.size()) + " " + LoggedBytes(bytes) + " " + ResultText(result, reason));
}

void LogReceived(std::string_view bytes, const SerialReplyResult& reply, int result)
{
    if (!SessionLogActive())
        return;
    std::string details = std::to_string(bytes.size());
    if (!bytes.empty())
        details += " " + LoggedBytes(bytes);
    const std::string ending = ReplyEnding(reply);
    LogSession("rx", details + (ending.empty() ? "" : " " + ending) + " " + ResultText(result, {}));
}
