// The frame count of the update-mode switch, by generation.
#include "transfer/UpdateModeFrameCount.h"

#include <array>
#include <string_view>

namespace
{

struct stCountRule
{
    std::wstring_view generation;
    int addedBelow100; // N = R + this when R is below 100 ...
    int takenFrom100;  // ... and N = R - this otherwise
};

constexpr std::array<stCountRule, 4> kCountRules{{
    {L"V2", 99, 1},
    {L"V3", 98, 2},
    {L"V4", 98, 2},
    {L"LC", 97, 3},
}};

constexpr unsigned kThreshold = 100;

} // namespace

int UpdateModeFrameCount(const std::wstring& generation, unsigned r)
{
    const int value = static_cast<int>(r);
    for (const stCountRule& rule : kCountRules)
    {
        if (rule.generation == generation)
        {
            return r < kThreshold ? value + rule.addedBelow100 : value - rule.takenFrom100;
        }
    }
    return value;
}
