#pragma once
// The manuals that the preparation page links to: three PDF files per language, installed beside
// the program.
#include <optional>
#include <string>
#include <string_view>

struct ManualFiles
{
    std::wstring_view versionUp; // link 8014
    std::wstring_view ethernet;  // link 8033
    std::wstring_view program;   // link 8036
};

// The file names for language index `language` (0 to 9); nothing for any other index.
std::optional<ManualFiles> ManualFilesOf(int language);

// Where manual `fileName` lies: in the program's folder. The user may start the program from
// anywhere (a desktop launcher starts it in the home folder), so the current folder says nothing.
std::wstring ManualPath(std::wstring_view fileName);
