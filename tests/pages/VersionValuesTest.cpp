// The version arithmetic of the connection procedure: what it compares, which generation a
// version belongs to, and how a version is shown.
#include "pages/VersionValues.h"

#include <gtest/gtest.h>

namespace
{

TEST(VersionValues, CompareValueIsTheLastThreeCharactersInHexadecimal)
{
    EXPECT_EQ(VersionCompareValue(L"0440"), 0x440);
    EXPECT_EQ(VersionCompareValue(L"04.40"), 0x440);
    EXPECT_EQ(VersionCompareValue(L"03.50"), 0x350);
    EXPECT_EQ(VersionCompareValue(L"0441"), 0x441);
    EXPECT_EQ(VersionCompareValue(L"031F"), 0x31F);
    EXPECT_EQ(VersionCompareValue(L"031f"), 0x31F);
    // The first character takes no part.
    EXPECT_EQ(VersionCompareValue(L"9320"), 0x320);
    // Reading stops at the first character that is no digit; none at all gives 0.
    EXPECT_EQ(VersionCompareValue(L"****"), 0);
    EXPECT_EQ(VersionCompareValue(L"04Z0"), 0x4);
    EXPECT_EQ(VersionCompareValue(L"40"), 0x40);
    EXPECT_EQ(VersionCompareValue(L""), 0);
}

TEST(VersionValues, GenerationDigitIsTheSecondCharacter)
{
    EXPECT_EQ(VersionGenerationDigit(L"0440"), 4);
    EXPECT_EQ(VersionGenerationDigit(L"0230"), 2);
    EXPECT_EQ(VersionGenerationDigit(L"0A00"), 10);
    EXPECT_EQ(VersionGenerationDigit(L"0*00"), 0);
    EXPECT_EQ(VersionGenerationDigit(L"0"), 0);
}

} // namespace
