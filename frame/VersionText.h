#pragma once
// How a firmware version is shown to the user. The controller reports four digits ("0350"), the
// tool's own targets are written "04.40"; both are shown as "3.50" and "4.40".
#include <string>

// `version` with one leading "0" removed, if it starts with one: "04.40" gives "4.40", "10.00" stays.
std::wstring RemoveLeadingZero(const std::wstring& version);

// A reported version as shown: its first two characters, ".", its last two characters, then one
// leading "0" removed ("0350" gives "3.50", "****" gives "**.**"). A text shorter than two
// characters gives what it has on each side of the point.
std::wstring FormatVersion(const std::wstring& firmVer);
