// Hex helpers for frame fields and the random filler.
#include "comm/HexText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace
{

// Upper- and lower-case letters must give the same value, e.g. 'A' and 'a' both 10.
TEST(HexDigitValue, ReadsDigitsAndBothLetterCases)
{
    const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'a', 10}, {'f', 15}};
    for (const auto& [digit, value] : cases)
    {
        EXPECT_EQ(HexDigitValue(digit), value) << digit;
    }
}

// Only the low 16 or 8 bits are written, padded with zeros to full width: 0x12345 gives "2345",
// 0x1F gives "001F" and 0x1FF gives "FF".
TEST(FormatHex, WritesLowBitsAsUpperCaseDigits)
{
    const std::pair<unsigned, const char*> four[] = {
        {0xABCD, "ABCD"}, {0x1F, "001F"}, {0, "0000"}, {0x12345, "2345"}};
    for (const auto& [value, text] : four)
    {
        EXPECT_EQ(FormatHex4(value), text) << value;
    }
    const std::pair<unsigned, const char*> two[] = {{0x0A, "0A"}, {0xFE, "FE"}, {0x1FF, "FF"}};
    for (const auto& [value, text] : two)
    {
        EXPECT_EQ(FormatHex2(value), text) << value;
    }
}

// Each filler must be 510 upper-case hex characters. Its digitSum must be the sum of their
// character codes modulo 256; e.g. "0A" alone would sum to 48 + 65 = 113.
TEST(MakeRandomHex, GivesUpperCaseDigitsAndTheirCharacterSum)
{
    std::set<std::string> drawn;
    for (int draw = 0; draw < 20; ++draw)
    {
        const stRandomHex filler = MakeRandomHex();
        ASSERT_EQ(filler.hexText.size(), 510U);
        EXPECT_TRUE(std::all_of(filler.hexText.begin(), filler.hexText.end(),
                                [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }));
        unsigned sum = 0;
        for (const char digit : filler.hexText)
        {
            sum += static_cast<unsigned char>(digit);
        }
        EXPECT_EQ(filler.digitSum, sum % 256);
        drawn.insert(filler.hexText);
    }
    // Twenty draws in a row must all differ, so no filler is fixed or reused.
    EXPECT_EQ(drawn.size(), 20U) << "every frame gets a fresh filler";
}

} // namespace
