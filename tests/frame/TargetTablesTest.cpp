// The tables from what the controller reports to generation, target version and model.
#include "frame/TargetTables.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// One row per reported controller kind: the generation name expected for it and the target version
// that name should map to, empty for the "UnKnown" generation.
struct KindCase
{
    int plcKind;
    const wchar_t* generation;
    const wchar_t* targetVersion;
};

class TargetKindTest : public testing::TestWithParam<KindCase>
{
};

TEST_P(TargetKindTest, GivesGenerationAndTargetVersion)
{
    const std::wstring generation = TargetGenerationOfKind(GetParam().plcKind);
    EXPECT_EQ(generation, GetParam().generation);
    // The version is looked up from the generation text just returned, so each row checks both
    // tables chained: kind 3 gives "V3", which gives "03.50".
    EXPECT_EQ(TargetVersionOfGeneration(generation), GetParam().targetVersion);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TargetKindTest,
                         testing::Values(KindCase{0, L"UnKnown", L""}, KindCase{1, L"LC", L"01.40"},
                                         KindCase{2, L"UnKnown", L""}, KindCase{3, L"V3", L"03.50"},
                                         KindCase{4, L"V4", L"04.40"}, KindCase{5, L"UnKnown", L""},
                                         KindCase{-1, L"UnKnown", L""}),
                         [](const testing::TestParamInfo<KindCase>& info)
                         {
                             // Test names must be letters, digits and underscores, so a negative
                             // kind gets a word instead of a minus sign: -1 becomes "KindMinus1"
                             // and 4 becomes "Kind4".
                             const int kind = info.param.plcKind;
                             return (kind < 0 ? "KindMinus" : "Kind") +
                                    std::to_string(kind < 0 ? -kind : kind);
                         });

TEST(TargetVersion, OnlyTheExactGenerationNamesHaveOne)
{
    // The match is exact: a different case, a trailing blank, the "UnKnown" name and the empty
    // text all give no version.
    for (const wchar_t* other : {L"V2", L"v4", L"lc", L"V4 ", L"UnKnown", L""})
    {
        EXPECT_EQ(TargetVersionOfGeneration(other), L"") << "generation \"" << other << "\"";
    }
}

struct ModelCase
{
    // Used as the test name, since codes such as "" or "00 " could not form one.
    const char* label;
    const wchar_t* code;
    const wchar_t* modelName;
    int webFlag;
};

class ModelTest : public testing::TestWithParam<ModelCase>
{
};

TEST_P(ModelTest, GivesNameAndWebFlag)
{
    EXPECT_EQ(ModelNameOfCode(GetParam().code), GetParam().modelName);
    // Codes outside the table give "***" and web flag 0.
    EXPECT_EQ(ModelWebFlagOfCode(GetParam().code), GetParam().webFlag);
}

INSTANTIATE_TEST_SUITE_P(
    Models, ModelTest,
    testing::Values(ModelCase{"Code00", L"00", L"K30E", 1}, ModelCase{"Code01", L"01", L"K20E", 1},
                    ModelCase{"Code02", L"02", L"K20", 0}, ModelCase{"Code03", L"03", L"K300E", 1},
                    ModelCase{"Code04", L"04", L"K200E", 1}, ModelCase{"Code05", L"05", L"K200", 0},
                    ModelCase{"Code06", L"06", L"K300ES", 1}, ModelCase{"Code07", L"07", L"K200ES", 1},
                    ModelCase{"Code08", L"08", L"K200S", 0}, ModelCase{"Code09", L"09", L"K100", 0},
                    // Not in the table: no name and no web content.
                    ModelCase{"Code10", L"10", L"***", 0}, ModelCase{"Empty", L"", L"***", 0},
                    ModelCase{"OneDigit", L"0", L"***", 0}, ModelCase{"TrailingBlank", L"00 ", L"***", 0}),
    [](const testing::TestParamInfo<ModelCase>& info) { return info.param.label; });

} // namespace
