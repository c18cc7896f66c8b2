// Hex digits for frame fields, and the random filler.
#include "comm/HexText.h"

#include <cstdlib>

namespace
{

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr int kFillerBytes = 255;

std::string FormatHex(unsigned value, int digits)
{
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i)
    {
        text[static_cast<std::size_t>(i)] = kHexDigits[value & 0xF];
        value >>= 4;
    }
    return text;
}

} // namespace

int HexDigitValue(char digit)
{
    const int code = static_cast<unsigned char>(digit);
    if (code < 'A')
    {
        return code - '0';
    }
    if (code < 'a')
    {
        return code - 'A' + 10;
    }
    return code - 'a' + 10;
}

std::string FormatHex2(unsigned value)
{
    return FormatHex(value, 2);
}

std::string FormatHex4(unsigned value)
{
    return FormatHex(value, 4);
}

stRandomHex MakeRandomHex()
{
    // Written in place, digit by digit: a filler is drawn for every frame of the switch into update
    // mode, so what it costs shows in every exchange.
    stRandomHex filler{};
    filler.hexText.resize(2 * kFillerBytes);
    for (std::size_t at = 0; at < filler.hexText.size(); at += 2)
    {
        const unsigned byte = static_cast<unsigned>(std::rand()) % 256;
        filler.hexText[at] = kHexDigits[byte >> 4];
        filler.hexText[at + 1] = kHexDigits[byte & 0xF];
        filler.digitSum =
            static_cast<std::uint8_t>(filler.digitSum + static_cast<unsigned char>(filler.hexText[at]) +
                                      static_cast<unsigned char>(filler.hexText[at + 1]));
    }
    return filler;
}
