#pragma once
// AES-128 encryption of one block as the controller computes it. The simulator has its own, built
// another way (tables computed from the field, not written out), so that a fault in the tool's
// cipher cannot hide behind the same fault on the far end.
#include <array>
#include <cstdint>

using SimBlock = std::array<std::uint8_t, 16>;

SimBlock SimEncrypt128(const SimBlock& key, const SimBlock& plaintext);
