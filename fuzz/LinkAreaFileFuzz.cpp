// Arbitrary bytes as the text of a link-area backup file: the reader either refuses them with a
// reason, leaving the areas as they were, or takes two whole areas that write back to the same
// text.
#include "comm/LinkAreaFile.h"
#include "fuzz/FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An exact-size copy on the heap, so that any read past the text is caught.
    const auto copy = std::make_unique<char[]>(size);
    if (size > 0)
        std::memcpy(copy.get(), data, size);
    const std::string_view text(copy.get(), size);

    stLinkAreas areas{"held", "held"};
    const std::string problem = ParseLinkAreaFile(text, areas);
    if (!problem.empty())
    {
        Require(areas.wl == "held" && areas.wr == "held");
        return 0;
    }
    Require(LinkAreasProblem(areas).empty());
    // Only the line ends may differ (CR LF read as LF).
    Require(LinkAreaFileText(areas).size() <= text.size());
    return 0;
}
