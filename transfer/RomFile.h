#pragma once
// The work file "ROMFile.txt" of the web-content transfer: the archive as upper-case hex text. It
// lives in a private temporary folder made for the transfer, never in the current directory, and
// goes when the transfer ends, fails, or the program ends.
#include <cstdint>
#include <string>

// Writes the archive's bytes as two hex digits each, with no separators: kResultOk, or
// kResultRomFileNotCreated when the file cannot be made or written whole (nothing is left then).
// A work file from an earlier transfer goes first.
int WriteROMFile(std::uint32_t length, const unsigned char* archive);

// The work file's path while it exists; empty otherwise.
std::string RomFilePath();

// Removes the work file and its folder; harmless when there is none. The transfer calls it when it
// ends, and a caller that gives up before the transfer starts (the port cannot be opened) may.
void DeleteROMFile();
