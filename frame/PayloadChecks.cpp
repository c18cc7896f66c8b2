// Size and header checks of the embedded payloads.
#include "frame/PayloadChecks.h"

#include <cstdint>

namespace
{

constexpr DWORD kFirmwareHeaderSize = 4;
constexpr DWORD kFirmwareBodyUnit = 1024;
constexpr DWORD kWebArchiveHeaderSize = 12;

std::uint16_t ReadLittleEndian16(const unsigned char* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

DWORD ReadLittleEndian32(const unsigned char* bytes)
{
    return static_cast<DWORD>(bytes[0]) | (static_cast<DWORD>(bytes[1]) << 8) |
           (static_cast<DWORD>(bytes[2]) << 16) | (static_cast<DWORD>(bytes[3]) << 24);
}

} // namespace

bool IsFirmwareImageAccepted(const unsigned char* image, DWORD size)
{
    // Unsigned 32-bit: an image shorter than its header wraps to a body that is no multiple of 1024.
    const DWORD bodySize = size - kFirmwareHeaderSize;
    if (bodySize % kFirmwareBodyUnit != 0)
    {
        return false;
    }
    const DWORD blockCount = static_cast<DWORD>(ReadLittleEndian16(image)) + ReadLittleEndian16(image + 2);
    return bodySize / kFirmwareBodyUnit == blockCount;
}

bool IsWebArchiveAccepted(const unsigned char* archive, DWORD size)
{
    if (size < kWebArchiveHeaderSize || size > kWebArchiveMaxSize)
    {
        return false;
    }
    // The lengths are big-endian: read little-endian, then turned round.
    const DWORD firstLength = ReverseByteOrder(ReadLittleEndian32(archive));
    const DWORD secondLength = ReverseByteOrder(ReadLittleEndian32(archive + 4));
    // Added in 64 bits: lengths whose 32-bit sum wraps around must not pass.
    const std::uint64_t expected =
        std::uint64_t{firstLength} + std::uint64_t{secondLength} + std::uint64_t{kWebArchiveHeaderSize};
    return size == expected;
}

DWORD ReverseByteOrder(DWORD value)
{
    return ((value & 0x000000FFU) << 24) | ((value & 0x0000FF00U) << 8) | ((value & 0x00FF0000U) >> 8) |
           ((value & 0xFF000000U) >> 24);
}
