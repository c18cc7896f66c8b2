#pragma once
// The key base of the web-content exchange.
#include <cstdint>

inline constexpr int kKeyBaseSize = 16;

// Restores the 16-byte key base from the complement that the program holds and returns it in a
// static buffer. Only bytes 4 to 7 and 12 to 15 reach the key.
const std::uint8_t* MakeKeyBase();
