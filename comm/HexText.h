#pragma once
// Small text helpers for building frame fields.
#include <cstdint>
#include <string>

// Value of one hex digit: below "A" a decimal digit, below "a" an upper-case letter, else a
// lower-case letter. The character is not validated.
int HexDigitValue(char digit);

// The low 8 or 16 bits of value as 2 or 4 upper-case hex digits.
std::string FormatHex2(unsigned value);
std::string FormatHex4(unsigned value);

struct stRandomHex
{
    std::string hexText;   // 510 upper-case hex digits: 255 random bytes
    std::uint8_t digitSum; // sum of the character codes of the 510 digits, modulo 256
};

// Random filler from the C library's generator, which CComManager seeds when it is constructed.
stRandomHex MakeRandomHex();
