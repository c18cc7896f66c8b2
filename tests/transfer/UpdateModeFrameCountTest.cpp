// The number of frames after the opening frame of the update-mode switch.
#include "transfer/UpdateModeFrameCount.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// One row: the generation text, the R given, and the frame count expected.
struct CountCase
{
    const wchar_t* generation;
    unsigned r;
    int frameCount;
};

class UpdateModeFrameCountTest : public testing::TestWithParam<CountCase>
{
};

TEST_P(UpdateModeFrameCountTest, FollowsTheGeneration)
{
    EXPECT_EQ(UpdateModeFrameCount(GetParam().generation, GetParam().r), GetParam().frameCount);
}

// V2 gives R + 99 below 100 and R − 1 from 100 on (99→198, 100→99). V3 and V4 give R + 98 or R −
// 2. LC gives R + 97 or R − 3. Matching is case-sensitive, so "v4" takes R as it is.
INSTANTIATE_TEST_SUITE_P(
    Generations, UpdateModeFrameCountTest,
    testing::Values(CountCase{L"V2", 0, 99}, CountCase{L"V2", 99, 198}, CountCase{L"V2", 100, 99},
                    CountCase{L"V2", 255, 254}, CountCase{L"V3", 0, 98}, CountCase{L"V3", 99, 197},
                    CountCase{L"V3", 100, 98}, CountCase{L"V4", 99, 197}, CountCase{L"V4", 100, 98},
                    CountCase{L"V4", 255, 253}, CountCase{L"LC", 0, 97}, CountCase{L"LC", 99, 196},
                    CountCase{L"LC", 100, 97}, CountCase{L"LC", 255, 252},
                    // Any other text takes R as it is.
                    CountCase{L"UnKnown", 0, 0}, CountCase{L"UnKnown", 1, 1}, CountCase{L"UnKnown", 200, 200},
                    CountCase{L"v4", 99, 99}, CountCase{L"", 150, 150}),
    [](const testing::TestParamInfo<CountCase>& info)
    {
        // Each wide character is narrowed one by one, which keeps these ASCII texts intact. An
        // empty text becomes "Empty" because a test name may not be empty: "V2", R 99 gives
        // "V2R99".
        const std::wstring generation = info.param.generation;
        const std::string name(generation.begin(), generation.end());
        return (name.empty() ? std::string("Empty") : name) + "R" + std::to_string(info.param.r);
    });

} // namespace
