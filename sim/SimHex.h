#pragma once
// Hexadecimal text as the simulated controller writes and expects it, kept apart from the tool's
// own helpers so that a fault there cannot hide behind the same fault on the far end.
#include <string>
#include <string_view>

// The low `digits` hex digits of `value`, most significant first; upper case unless asked.
std::string SimHex(unsigned value, int digits, bool lowerCase = false);
// True when every character is a digit or an upper-case letter A-F (an empty text included).
bool IsUpperHex(std::string_view text);
