// The key base is held complemented, so that it does not stand in the program as it is used.
#include "transfer/KeyBase.h"

#include <array>

namespace
{

// Two bytes per word, the first one in the high half. A build for controllers with another key
// gives its own words (the CMake option RZ4_KEY_BASE).
constexpr std::array<std::uint16_t, kKeyBaseSize / 2> kHeldKeyBase{
#ifdef RZ4_KEY_BASE_COMPLEMENT
    RZ4_KEY_BASE_COMPLEMENT
#else
    0xC56E, 0xA3F8, 0x2B94, 0x1DE7, 0x80BF,
    0x56CC, 0xA137, 0xF469
#endif
};

} // namespace

const std::uint8_t* MakeKeyBase()
{
    static std::uint8_t keyBase[kKeyBaseSize];
    for (std::size_t i = 0; i < kHeldKeyBase.size(); ++i)
    {
        const auto word = static_cast<std::uint16_t>(~kHeldKeyBase[i]);
        keyBase[2 * i] = static_cast<std::uint8_t>(word >> 8);
        keyBase[2 * i + 1] = static_cast<std::uint8_t>(word);
    }
    return keyBase;
}
