#pragma once
// Undoing the encoding that udev gives the text it holds.
#include <string>
#include <string_view>

// Undoes udev's encoding of property values such as ID_MODEL_ENC, where every byte that is not
// plainly printable is written as "\x" and two hex digits. Anything else, an incomplete escape
// included, is kept as it stands.
std::string DecodeUdevEscapes(std::string_view encoded);
