/*
 * Checks the resource-text helpers against tables of cases: FormatResourceString puts an argument
 * list into "%s" markers, and Utf8ToWide and WideToUtf8 convert between byte text and wide text.
 * Each table row is a struct given to gtest's value-parameterized tests, so one test body runs
 * once per row. The PrintTo overloads give each row a readable label in failure output. The
 * expected results fix the rules: markers take arguments in order, a missing argument gives empty
 * text, "%%" gives one percent sign, other markers are copied as they are, and malformed input
 * becomes U+FFFD.
 */
#include "platform/res/StringResource.h"

#include "platform/res/Utf8.h"

#include <gtest/gtest.h>

namespace
{

// One formatting row: a label for failure output, the format, the arguments in order and the whole
// expected result.
struct FormatCase
{
    const char* name;
    const wchar_t* format;
    std::vector<std::wstring> args;
    const wchar_t* expected;
};

// gtest finds this overload by argument-dependent lookup and prints only the label, not the raw
// bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

class FormatResourceStringTest : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatResourceStringTest, SubstitutesInOrderAndKeepsEverythingElse)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatResourceString(c.format, c.args), c.expected);
}

// Worked example, "percent_then_marker": "%%" yields "%", then "%s" takes "a", giving "%a". The
// escaped pair is consumed first, so in "escaped_marker" the "s" after it is copied as plain text
// and the argument goes unused.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatResourceStringTest,
    ::testing::Values(
        // Arguments land in order.
        FormatCase{"three_in_order",
                   L"Model %s, version %s to %s",
                   {L"K300ES", L"3.50", L"4.40"},
                   L"Model K300ES, version 3.50 to 4.40"},
        FormatCase{"adjacent", L"%s%s", {L"a", L"b"}, L"ab"},
        // Missing arguments give empty texts, extra ones are left out.
        FormatCase{"missing_argument", L"x%sy%sz", {L"1"}, L"x1yz"},
        FormatCase{"no_arguments", L"%s", {}, L""},
        FormatCase{"extra_arguments", L"only %s", {L"a", L"b", L"c"}, L"only a"},
        FormatCase{"no_markers", L"no markers", {L"a"}, L"no markers"},
        // "%%" is a percent sign; foreign markers stay as they are.
        FormatCase{"percent_sign", L"100%%", {}, L"100%"},
        FormatCase{"escaped_marker", L"%%s", {L"a"}, L"%s"},
        FormatCase{"percent_then_marker", L"%%%s", {L"a"}, L"%a"},
        FormatCase{"foreign_markers", L"%d %n %1 %x %ls %S", {L"a"}, L"%d %n %1 %x %ls %S"},
        FormatCase{"percent_at_end", L"end %", {L"a"}, L"end %"}, FormatCase{"lone_percent", L"%", {}, L"%"},
        FormatCase{"empty_format", L"", {L"a"}, L""},
        // An argument is never read as a format.
        FormatCase{"argument_not_expanded", L"[%s]", {L"%s %d %%"}, L"[%s %d %%]"},
        FormatCase{"wide_text", L"バージョン %s → %s", {L"3.50", L"4.40"}, L"バージョン 3.50 → 4.40"}));

struct Utf8Case
{
    const char* name;
    std::string utf8;
    std::wstring wide;
};

void PrintTo(const Utf8Case& c, std::ostream* out)
{
    *out << c.name;
}

class Utf8ToWideTest : public ::testing::TestWithParam<Utf8Case>
{
};

TEST_P(Utf8ToWideTest, DecodesAndReplacesMalformedSequences)
{
    EXPECT_EQ(Utf8ToWide(GetParam().utf8), GetParam().wide);
}

// Where a byte escape is followed by a letter that is also a hex digit, the literal is split into
// two adjacent strings, since "\xE6A" would be read as one escape. A wide literal next to a plain
// one joins into one wide literal. The rows show that a sequence cut short gives a single U+FFFD,
// while each byte that cannot begin a well-formed sequence gives its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToWideTest,
    ::testing::Values(Utf8Case{"ascii", "abc", L"abc"}, Utf8Case{"two_bytes", "\xC3\xA9", L"\u00E9"},
                      Utf8Case{"three_bytes", "\xE6\x97\xA5", L"\u65E5"},
                      Utf8Case{"four_bytes", "\xF0\x9F\x98\x80", L"\U0001F600"},
                      Utf8Case{"cut_at_end", "\xE6\x97", L"\uFFFD"}, // cut short at the end
                      Utf8Case{"cut_by_next_character",
                               "\xE6"
                               "A",
                               L"\uFFFD"
                               "A"},                                       // cut short by a new character
                      Utf8Case{"stray_continuation", "\x80z", L"\uFFFDz"}, // stray continuation byte
                      Utf8Case{"mixed", "\xC3\x9C-\xE2\x80\x94-\xF0\x9F\x94\x8C",
                               L"\u00DC-\u2014-\U0001F50C"},
                      Utf8Case{"four_bytes_cut_by_next_character",
                               "\xF0\x9F\x98"
                               "A",
                               L"\uFFFD"
                               "A"},
                      // A byte that no well-formed sequence can start with is replaced on its own.
                      Utf8Case{"overlong", "\xC0\xAF", L"\uFFFD\uFFFD"},
                      Utf8Case{"overlong_three_bytes", "\xE0\x80\xAF", L"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"surrogate", "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"beyond_unicode", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"invalid_bytes", "\xFF\xFE", L"\uFFFD\uFFFD"},
                      Utf8Case{"invalid_byte_inside_text",
                               "A\xFF"
                               "B",
                               L"A\uFFFDB"},
                      Utf8Case{"empty", "", L""}));

TEST(WideToUtf8Test, RoundTripsTextAndReplacesNonCharacters)
{
    // The round trip covers ASCII, characters beyond it and one above U+FFFF, which needs four
    // UTF-8 bytes.
    const std::wstring text = L"Ver. 4.40 → 日本語 \U0001F600";
    EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text);
    // 0xD800 is a surrogate and 0x110000 lies above the Unicode range, so neither is a character.
    // Each is expected to become the three-byte UTF-8 form of U+FFFD, while 'x' passes through
    // unchanged.
    const std::wstring invalid = {static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), L'x'};
    EXPECT_EQ(WideToUtf8(invalid), "\xEF\xBF\xBD\xEF\xBF\xBDx");
}

} // namespace
