#pragma once
// What the connection procedure reads from a four-digit firmware version text such as "0440"
// (major 04, minor 40). How a version is shown is frame/VersionText.h's business.
#include <string>

// The last three characters read as one hexadecimal number, after every "." is removed:
// "0440" and "04.40" give 0x440. Reading stops at the first character that is no hexadecimal
// digit; a text without any gives 0.
int VersionCompareValue(const std::wstring& version);

// The second character read as a hexadecimal digit ("0440" gives 4); 0 when it is none.
int VersionGenerationDigit(const std::wstring& version);
