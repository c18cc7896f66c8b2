#pragma once
// Link-area backups on disk: the areas a V2 controller's backup read are kept in a file under
// "$XDG_STATE_HOME/rz4-vup/backups/" (default ~/.local/state/rz4-vup/backups/) from the backup
// until they are back in the controller, so that neither a failed restore nor a program that stops
// in between loses them. File names tell the time of the backup (UTC) and the port:
// "link-areas-20261213-061502-ttyUSB0.txt". The format is that of comm/LinkAreaFile.h.
#include "comm/LinkAreaFile.h"

#include <chrono>
#include <string>

inline constexpr char kLinkAreaBackupFolder[] = "backups";

// The file name, without its extension, for a backup taken at `when` from `portName` (a character
// other than a letter, a digit, ".", "_" or "-" becomes "_").
std::string LinkAreaFileStem(std::chrono::system_clock::time_point when, const std::wstring& portName);

// Writes the areas to a new backup file, owner-only and whole or not at all. On success `path`
// holds the file's path and the result is empty; otherwise the result says why not.
std::string KeepLinkAreas(const stLinkAreas& areas, const std::wstring& portName, std::string& path);

// Reads and checks the backup file at `path`: empty with `areas` filled, or why it cannot be used.
std::string LoadLinkAreas(const std::string& path, stLinkAreas& areas);
