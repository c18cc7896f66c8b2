/*
 * Turns udev's "\xHH" escapes back into the bytes they stand for, scanning left to right and
 * copying everything else unchanged.
 */
#include "platform/devices/DeviceText.h"

#include <optional>

namespace
{

std::optional<int> HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

} // namespace

std::string DecodeUdevEscapes(std::string_view encoded)
{
    std::string decoded;
    decoded.reserve(encoded.size());
    std::size_t i = 0;
    while (i < encoded.size())
    {
        // Needs all four characters to be present, so a "\x4" at the very end is copied as it
        // stands; "a\x20b" decodes to "a b".
        if (encoded.size() - i >= 4 && encoded[i] == '\\' && encoded[i + 1] == 'x')
        {
            const auto high = HexValue(encoded[i + 2]);
            const auto low = HexValue(encoded[i + 3]);
            if (high && low)
            {
                decoded.push_back(static_cast<char>(*high * 16 + *low));
                i += 4;
                continue;
            }
        }
        decoded.push_back(encoded[i]);
        ++i;
    }
    return decoded;
}
