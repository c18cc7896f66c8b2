#pragma once
// How a broken rule stops a fuzz run.
#include <cstdlib>

// A rule that does not hold is a finding: the run stops there.
inline void Require(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}
