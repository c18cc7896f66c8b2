#pragma once
// The controller link's lines in the session log: each port open, each write and each reply, with
// the bytes (text as text, binary data as its length and first bytes in hex) and the result code
// with its reason.
#include "platform/serial/SerialPort.h"

#include <string>
#include <string_view>

// "port ttyUSB0 \"<description of its device>\"": the port the wizard works with.
void LogChosenPort(const std::wstring& port, const std::wstring& description);
// "open /dev/ttyUSB0 result 100 denied"
void LogPortOpen(const std::wstring& path, const SerialOpenResult& opened, int result);
// "tx 21 \">@EEE00#30STRD0043F1\\r\" result 0"
void LogSent(std::string_view bytes, const SerialWriteResult& written, int result);
// "rx 7 \">@EEE00\" cut after 7 bytes (line quiet) result 0"
void LogReceived(std::string_view bytes, const SerialReplyResult& reply, int result);

// Appends bytes as the log shows them: quoted text when every byte is printable or a line end,
// otherwise "bytes" and the first 16 in hex.
void AppendLoggedBytes(std::string& out, std::string_view bytes);
