#pragma once
// Turns the bytes that the device inventory holds into the tool's wide text.
#include <string>
#include <string_view>

// Undoes udev's encoding of property values such as ID_MODEL_ENC, where every byte that is not
// plainly printable is written as "\x" and two hex digits. Anything else, an incomplete escape
// included, is kept as it stands.
std::string DecodeUdevEscapes(std::string_view encoded);

// Decodes UTF-8 (what sysfs and udev hold) into wide characters. A byte that does not start a
// well-formed sequence becomes U+FFFD, so no input can make the text longer than its bytes.
std::wstring WideFromUtf8(std::string_view utf8);
