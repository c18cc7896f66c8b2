#pragma once
// Writing a kept link-area backup (comm/LinkAreaBackup.h) back to a controller without the wizard,
// for "--restore-link-areas FILE [--port NAME]".
#include <string>

// Reads and checks the backup file at `path`, opens the port `portName` ("ttyUSB0" or
// "/dev/ttyUSB0"; empty: the one controller port connected), writes both areas back and closes the
// port. The file is removed only once both areas are back. Returns kResultOk, or
// kResultBackupFileUnusable (nothing sent), kResultNoControllerPort (none or several connected,
// nothing sent), or the port's or the write's result code; `message` says what happened, in one
// or two lines for the user.
int RestoreLinkAreasFromFile(const std::string& path, const std::wstring& portName, std::string& message);
