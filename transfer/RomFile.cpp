// Writing and removing the work file of the web-content transfer.
#include "transfer/RomFile.h"

#include "comm/ResultCodes.h"
#include "platform/sys/PrivateTempDir.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{

constexpr const char kRomFileName[] = "ROMFile.txt";
constexpr std::string_view kFolderPrefix = "rz4-web-";
// Archive bytes converted per write: the text goes out in pieces, never whole.
constexpr std::size_t kChunkBytes = 2000;

// The folder of the current work file. As a static it also goes when the program ends.
CPrivateTempDir& WorkFolder()
{
    static CPrivateTempDir folder;
    return folder;
}

// The archive's text, written piece by piece; false when the file cannot take all of it.
bool WriteHexText(std::FILE* file, std::uint32_t length, const unsigned char* archive)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::array<char, 2 * kChunkBytes> text{};
    for (std::uint32_t done = 0; done < length;)
    {
        const std::size_t count = std::min<std::size_t>(kChunkBytes, length - done);
        for (std::size_t i = 0; i < count; ++i)
        {
            const unsigned char byte = archive[done + i];
            text[2 * i] = kDigits[byte >> 4];
            text[2 * i + 1] = kDigits[byte & 0xF];
        }
        if (std::fwrite(text.data(), 1, 2 * count, file) != 2 * count)
        {
            return false;
        }
        done += static_cast<std::uint32_t>(count);
    }
    return true;
}

} // namespace

int WriteROMFile(std::uint32_t length, const unsigned char* archive)
{
    if (!WorkFolder().Create(kFolderPrefix))
    {
        return kResultRomFileNotCreated;
    }
    std::FILE* file = std::fopen(RomFilePath().c_str(), "wt");
    if (file == nullptr)
    {
        DeleteROMFile();
        return kResultRomFileNotCreated;
    }
    // A text cut short (a full disk) would reach the controller as a broken archive.
    const bool written = (length == 0 || archive != nullptr) && WriteHexText(file, length, archive);
    if (std::fclose(file) != 0 || !written)
    {
        DeleteROMFile();
        return kResultRomFileNotCreated;
    }
    return kResultOk;
}

std::string RomFilePath()
{
    const std::string& folder = WorkFolder().Path();
    return folder.empty() ? std::string() : folder + "/" + kRomFileName;
}

void DeleteROMFile()
{
    WorkFolder().Remove();
}
