#include "platform/devices/DeviceText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

struct EscapeCase
{
    std::string encoded;
    std::string decoded;
};

TEST(DecodeUdevEscapes, DecodesHexEscapesAndKeepsEverythingElse)
{
    const std::vector<EscapeCase> cases = {
        {"TORVA\\x20PLC\\x20Port", "TORVA PLC Port"},
        {"\\x4b\\x4F", "KO"},                           // either case of hex digit
        {"back\\x5cslash", "back\\slash"},              // an encoded backslash is one byte
        {"\\xc3\\x9c", "\xc3\x9c"},                     // bytes of a multi-byte character
        {"\\x5cx41", "\\x41"},                          // decoded once, not again
        {"plain \\n \\\\ text", "plain \\n \\\\ text"}, // other backslashes stand
        {"\\xZ1 \\x1", "\\xZ1 \\x1"},                   // not two hex digits
        {"end\\x4", "end\\x4"},                         // cut short at the end
        {"end\\x", "end\\x"},
        {"\\", "\\"},
        {"", ""},
    };
    for (const EscapeCase& c : cases)
        EXPECT_EQ(DecodeUdevEscapes(c.encoded), c.decoded) << c.encoded;
}

struct Utf8Case
{
    std::string utf8;
    std::wstring wide;
};

TEST(WideFromUtf8, DecodesWellFormedTextAndReplacesEveryBadByte)
{
    const std::vector<Utf8Case> cases = {
        {"Korvantis E", L"Korvantis E"},
        {"\xc3\x9c-\xe2\x80\x94-\xf0\x9f\x94\x8c", L"\u00dc-\u2014-\U0001F50C"},
        {"A\xff"
         "B",
         L"A\uFFFDB"},
        {"\xe2\x80", L"\uFFFD\uFFFD"}, // sequence cut short at the end
        {"\xe2"
         "A",
         L"\uFFFDA"},                                      // continuation byte missing
        {"\x80", L"\uFFFD"},                               // continuation byte alone
        {"\xc0\xaf", L"\uFFFD\uFFFD"},                     // overlong form of "/"
        {"\xed\xa0\x80", L"\uFFFD\uFFFD\uFFFD"},           // surrogate
        {"\xf4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"", L""},
    };
    for (const Utf8Case& c : cases)
        EXPECT_EQ(WideFromUtf8(c.utf8), c.wide) << testing::PrintToString(c.utf8);
}

} // namespace
