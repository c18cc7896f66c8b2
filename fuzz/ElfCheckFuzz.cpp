// Arbitrary bytes as the content of a shared object: the check of its headers must judge any
// input without reading outside it, and pass only what has the headers the loader trusts.
#include "fuzz/FuzzRequire.h"
#include "platform/res/ElfCheck.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ElfProblem problem = CheckLoadableElf(std::span<const unsigned char>(data, size));
    Require(problem != ElfProblem::Unreadable);
    // A file header is 64 bytes; anything shorter can only be too short.
    Require((size < 64) == (problem == ElfProblem::TooShort));
    return 0;
}
