#pragma once
// Conversion between the UTF-8 that resources store and the wide strings that windows show.
#include <string>
#include <string_view>

// Decodes UTF-8; every malformed, overlong or surrogate sequence becomes U+FFFD, so any bytes
// give a string.
std::wstring Utf8ToWide(std::string_view utf8);

// Encodes a wide string; characters that are no Unicode scalar value become U+FFFD.
std::string WideToUtf8(std::wstring_view wide);
