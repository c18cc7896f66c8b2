#pragma once
// Which language the program runs in: the first language library present in the program's
// folder, in the order of the language table.
#include <optional>
#include <string>

// The index of the first language library file in `folder` (which ends with '/'), or kNoLanguage
// when none of them is there.
int ProbeLanguage(const std::wstring& folder);

// The language to run in: `preferred` when its library is in `folder`, otherwise the probe's choice.
int ChooseLanguage(const std::wstring& folder, std::optional<int> preferred);
