// The simulator's default controller.
#include "sim/SimConfig.h"

namespace
{

std::vector<std::uint16_t> PatternWords(std::size_t count, std::uint16_t first)
{
    std::vector<std::uint16_t> words(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        // Neighbouring words differ by 0x0107, and the cast wraps the sum modulo 65536: WL starts
        // 0x1000, 0x1107, 0x120E.
        words[i] = static_cast<std::uint16_t>(first + i * 0x0107U);
    }
    return words;
}

} // namespace

stSimConfig DefaultSimConfig()
{
    stSimConfig config;
    config.wl = PatternWords(kSimWlWords, 0x1000);
    config.wr = PatternWords(kSimWrWords, 0xA000);
    return config;
}
