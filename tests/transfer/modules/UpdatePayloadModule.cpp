// Stands in for the library's own file in the version-up tests' program folder: payloads large
// enough that the image takes several blocks, the last one padded, and the web content many
// frames, with bytes that differ from one position to the next, so that a byte lost, doubled or
// moved on the way shows in what the controller received.
#include "platform/res/ResourceTable.h"

#include <array>
#include <cstddef>

namespace
{

constexpr std::size_t kKiB = 1024;

// A firmware image with counts (A, B): its header, then (A + B) KiB of body filled from `seed`.
template <std::size_t A, std::size_t B> constexpr auto Image(unsigned seed)
{
    std::array<unsigned char, 4 + (A + B) * kKiB> image{};
    image[0] = A & 0xFF;
    image[1] = A >> 8;
    image[2] = B & 0xFF;
    image[3] = B >> 8;
    for (std::size_t i = 4; i < image.size(); ++i)
        image[i] = static_cast<unsigned char>((i * 31 + seed) % 251);
    return image;
}

// A web archive of `Content` bytes after its 12-byte header (L1 = Content, L2 = 0, big-endian).
template <std::size_t Content> constexpr auto WebArchive()
{
    std::array<unsigned char, 12 + Content> archive{};
    archive[0] = (Content >> 24) & 0xFF;
    archive[1] = (Content >> 16) & 0xFF;
    archive[2] = (Content >> 8) & 0xFF;
    archive[3] = Content & 0xFF;
    for (std::size_t i = 12; i < archive.size(); ++i)
        archive[i] = static_cast<unsigned char>((i * 13 + 5) % 253);
    return archive;
}

// 132 KiB of body: two full blocks and one of 4 KiB with padding.
constexpr auto kV4Image = Image<130, 2>(7);
constexpr auto kV3Image = Image<0, 1>(3);
constexpr auto kLCImage = Image<1, 0>(11);
// 45,012 bytes: 90,024 characters of text, 22 blocks of 4,000 and one of 2,024.
constexpr auto kWebArchive = WebArchive<45000>();

constexpr Rz4Resource kEntries[] = {
    {"DAT", 8104, kV4Image.data(), kV4Image.size()},
    {"DAT", 8106, kWebArchive.data(), kWebArchive.size()},
    {"DAT", 8107, kV3Image.data(), kV3Image.size()},
    {"DAT", 8108, kLCImage.data(), kLCImage.size()},
};

} // namespace

extern "C" __attribute__((visibility("default"))) const Rz4ResourceTable rz4_resource_table = {
    kRz4ResourceTableVersion, sizeof kEntries / sizeof kEntries[0], kEntries};
