#pragma once
// Conversion between UTF-8 (what resources, file names and the device inventory hold) and the
// tool's wide strings.
#include <string>
#include <string_view>

// Decodes UTF-8; any bytes give a string, never longer than the bytes. A malformed, overlong,
// surrogate or out-of-range sequence becomes U+FFFD: one for each longest run of bytes that could
// have begun a well-formed sequence, so no well-formed character is ever swallowed.
std::wstring Utf8ToWide(std::string_view utf8);

// Encodes a wide string; characters that are no Unicode scalar value become U+FFFD.
std::string WideToUtf8(std::wstring_view wide);
