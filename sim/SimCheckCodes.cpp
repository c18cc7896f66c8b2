// Check codes of the simulated controller.
#include "sim/SimCheckCodes.h"

#include "sim/SimHex.h"

#include <cstdint>

std::string SimCrcDigits(std::string_view covered)
{
    unsigned crc = 0xFFFF;
    for (const char ch : covered)
    {
        // The byte goes into the low bits because the polynomial is reflected; each of the eight
        // shifts XORs 0x8408 when a one bit falls out.
        crc ^= static_cast<unsigned char>(ch);
        for (int bit = 0; bit < 8; ++bit)
        {
            crc = (crc & 1U) != 0 ? (crc >> 1) ^ 0x8408U : crc >> 1;
        }
    }
    return SimHex(crc, 4);
}

std::string SimBccDigits(std::string_view covered)
{
    unsigned bcc = 0;
    for (const char ch : covered)
    {
        // Only the low 8 bits can ever be set; "AB" gives 0x41 ^ 0x42 = 0x03, written "03".
        bcc ^= static_cast<unsigned char>(ch);
    }
    return SimHex(bcc, 2);
}
