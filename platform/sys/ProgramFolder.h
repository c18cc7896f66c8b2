#pragma once
// Where the running program lies, and plain file tests: what the tool needs to find the files
// that are installed beside it.
#include "platform/WinDef.h"

#include <string>

// The folder of the running program's file, with a trailing '/'; empty when it cannot be read.
std::wstring GetProgramFolder();

// The file name of the running program without its folder and without an extension ("tool" for
// "/opt/x/tool" and for "/opt/x/tool.bin"); empty when it cannot be read.
std::wstring GetProgramName();

// TRUE when something exists at `path` (a file or a folder; a link counts when its target exists).
BOOL PathFileExistsW(LPCWSTR path);
