#pragma once
// The session log: one file per run in the user's state folder, the newest runs kept, one line per
// event: "<seconds since start, 3 decimals> <kind> <details>". With RZ4_TRACE=1 every line also
// goes to standard error, prefixed with "rz4-log: ". Logging never stops the program: without a
// writable folder the run just has no log file.
#include <cstddef>
#include <string>
#include <string_view>

// How many run logs the folder keeps.
inline constexpr std::size_t kKeptSessionLogs = 20;

// Starts this run's log in "<XDG_STATE_HOME>/rz4-vup/logs" and writes its first line: the kind
// "start" with `details` (the program and its version, say), the library's version and the process
// id. When no log file can be made, says so once on standard error.
void StartSessionLog(std::string_view details);

// Starts this run's log as a new owner-only file in `folder` (which must exist) and removes the
// oldest logs there beyond `kept` (this one included). Empty on success, else why there is no file;
// the standard-error copy runs in either case. An empty `folder` starts the log without a file.
std::string StartSessionLogIn(const std::string& folder, std::size_t kept);

// Ends the log: its file is closed, nothing more is written.
void StopSessionLog();

// The file of the running log; empty when there is none.
std::string SessionLogPath();

// True while lines go somewhere (a file, standard error); callers may skip building details.
bool SessionLogActive();

// Appends one line; it is in the file when this returns, with every line before it.
void LogSession(std::string_view kind, std::string_view details);
// Appends one of the many lines of the frames on the line. So that logging does not slow the
// transfer, it may wait in memory with others and reach the file with the next line of
// LogSession, once 16 KiB are waiting, once the first waiting line is a second old, or when the log
// ends. Standard error gets it at once.
void LogSessionFrame(std::string_view kind, std::string_view details);

// True when every byte is printable ASCII or a line end (CR, LF): bytes a line may show as text.
bool IsLogText(std::string_view bytes);

// `text` in double quotes, with quote, backslash and control bytes escaped ("\r", "\n", "\t",
// "\x1B"), so that one event stays one line.
std::string QuotedLogText(std::string_view text);
// The same appended to `out`, for lines built in a buffer that is used again.
void AppendQuotedLogText(std::string& out, std::string_view text);

// The first `limit` bytes as two-digit upper-case hex, separated by spaces, "..." when more follow.
std::string HexLogBytes(std::string_view bytes, std::size_t limit);
void AppendHexLogBytes(std::string& out, std::string_view bytes, std::size_t limit);

// Appends `number` in decimal.
void AppendLogNumber(std::string& out, long long number);
