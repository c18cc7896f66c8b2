/*
 * Formats numbers as fixed-width hex text and tests text for upper-case hex digits.
 */
#include "sim/SimHex.h"

#include <algorithm>

std::string SimHex(unsigned value, int digits, bool lowerCase)
{
    const char* alphabet = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    // With digits 4 and value 0x1A2, the shifts 12, 8, 4 and 0 give "01A2"; digits above the
    // requested width are dropped.
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        text += alphabet[(value >> shift) & 0xFU];
    return text;
}

bool IsUpperHex(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'); });
}
