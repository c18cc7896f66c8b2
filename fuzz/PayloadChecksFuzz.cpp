// Arbitrary bytes as an embedded payload: the firmware image and web archive header checks must
// judge any input without reading outside it, and pass exactly the payloads whose header lengths
// match their size. A web archive that passes is written to the work file of the transfer, which
// must hold it as two upper-case hex digits a byte.
#include "comm/ResultCodes.h"
#include "frame/PayloadChecks.h"
#include "fuzz/FuzzRequire.h"
#include "transfer/RomFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace
{

std::uint64_t BigEndian32(const std::uint8_t* bytes)
{
    return (std::uint64_t{bytes[0]} << 24) | (std::uint64_t{bytes[1]} << 16) |
           (std::uint64_t{bytes[2]} << 8) | bytes[3];
}

// The size an image must have for its header: 4 bytes, then (A + B) KiB.
std::uint64_t ImageSizeOfHeader(const std::uint8_t* header)
{
    const std::uint64_t countA = header[0] | (header[1] << 8);
    const std::uint64_t countB = header[2] | (header[3] << 8);
    return 4 + (countA + countB) * 1024;
}

// The whole work file as it is on disk.
std::string RomFileText()
{
    std::string text;
    std::FILE* file = std::fopen(RomFilePath().c_str(), "rb");
    Require(file != nullptr);
    char chunk[4096];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, count);
    std::fclose(file);
    return text;
}

void RequireHexOf(const std::string& text, const std::uint8_t* bytes, std::size_t size)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    Require(text.size() == 2 * size);
    for (std::size_t i = 0; i < size; ++i)
        Require(text[2 * i] == kDigits[bytes[i] >> 4] && text[2 * i + 1] == kDigits[bytes[i] & 0xF]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto length = static_cast<DWORD>(size);

    const bool image = IsFirmwareImageAccepted(data, length);
    Require(image == (size >= 4 && size == ImageSizeOfHeader(data)));

    const bool archive = IsWebArchiveAccepted(data, length);
    Require(archive == (size >= 12 && size <= kWebArchiveMaxSize &&
                        size == 12 + BigEndian32(data) + BigEndian32(data + 4)));
    if (archive)
    {
        Require(WriteROMFile(length, data) == kResultOk);
        RequireHexOf(RomFileText(), data, size);
        DeleteROMFile();
        Require(RomFilePath().empty());
    }
    return 0;
}
