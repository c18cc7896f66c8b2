#pragma once
// Check codes as the controller computes them. The simulator has its own, so that a fault in the
// tool's check codes cannot hide behind the same fault on the far end.
#include <string>
#include <string_view>

// CRC-16 (reflected polynomial 0x8408, start 0xFFFF, no final XOR) as 4 upper-case hex digits.
std::string SimCrcDigits(std::string_view covered);
// Exclusive OR of the characters as 2 upper-case hex digits.
std::string SimBccDigits(std::string_view covered);
