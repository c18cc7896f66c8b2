// Versions as the user sees them: reported four-digit versions and the tool's own targets.
#include "frame/VersionText.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace
{

struct VersionCase
{
    const wchar_t* given;
    const wchar_t* shown;
};

void PrintTo(const VersionCase& c, std::ostream* out)
{
    *out << testing::PrintToString(std::wstring(c.given));
}

// "Of0350", "Of04_40", "OfStarStarStarStar", "OfNothing": names that any test filter takes.
std::string NameOf(const testing::TestParamInfo<VersionCase>& info)
{
    std::string name = "Of";
    for (const wchar_t c : std::wstring(info.param.given))
        name += c == L'*'   ? std::string("Star")
                : c == L'.' ? std::string("_")
                            : std::string(1, static_cast<char>(c));
    return name == "Of" ? "OfNothing" : name;
}

class FormatVersionTest : public testing::TestWithParam<VersionCase>
{
};

TEST_P(FormatVersionTest, ShowsFirstTwoPointLastTwoWithoutOneLeadingZero)
{
    EXPECT_EQ(FormatVersion(GetParam().given), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Reported, FormatVersionTest,
                         testing::Values(VersionCase{L"0350", L"3.50"}, VersionCase{L"0440", L"4.40"},
                                         VersionCase{L"1000", L"10.00"},
                                         // Only one zero goes, even when more lead.
                                         VersionCase{L"0040", L"0.40"},
                                         // What the status record holds before a controller has answered.
                                         VersionCase{L"****", L"**.**"},
                                         // Shorter or longer texts: the ends are taken as they are.
                                         VersionCase{L"043", L"4.43"}, VersionCase{L"7", L"7.7"},
                                         VersionCase{L"", L"."}, VersionCase{L"012345", L"1.45"}),
                         NameOf);

class RemoveLeadingZeroTest : public testing::TestWithParam<VersionCase>
{
};

TEST_P(RemoveLeadingZeroTest, RemovesExactlyOneLeadingZero)
{
    EXPECT_EQ(RemoveLeadingZero(GetParam().given), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Targets, RemoveLeadingZeroTest,
                         testing::Values(VersionCase{L"04.40", L"4.40"}, VersionCase{L"01.40", L"1.40"},
                                         VersionCase{L"03.50", L"3.50"}, VersionCase{L"00.50", L"0.50"},
                                         VersionCase{L"10.00", L"10.00"}, VersionCase{L"", L""},
                                         VersionCase{L"0", L""}),
                         NameOf);

} // namespace
