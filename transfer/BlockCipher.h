#pragma once
// The forward AES-128 cipher of one 16-byte block. The web-content exchange answers the
// controller's challenges with it; nothing is ever decrypted.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t kCipherBlockSize = 16;
inline constexpr std::size_t kCipherKeySize = 16;
// Eleven round keys of four words each.
inline constexpr std::size_t kKeyScheduleWords = 44;

using CipherKeySchedule = std::array<std::uint32_t, kKeyScheduleWords>;

// Expands the key into the round keys. Key bytes 0 to 3 make word 0, its first byte the most
// significant, and so on.
void ExpandKey128(std::span<const std::uint8_t, kCipherKeySize> key, CipherKeySchedule& schedule);

// Encrypts the block in place with ten rounds. The block fills the state column by column: byte i
// is row i mod 4 of column i div 4, and the result is read out the same way.
void EncryptBlock(std::span<std::uint8_t, kCipherBlockSize> block, const CipherKeySchedule& schedule);
