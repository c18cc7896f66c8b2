// A module with payload resources that each fail one of the loaders' steps, and two that pass.
#include "platform/res/ResourceTable.h"

namespace
{

// A 1,028-byte image with (A, B) = (1, 0): passes.
constexpr unsigned char kGoodImage[1028] = {0x01, 0x00, 0x00, 0x00, 0x5A};
// 1,029 bytes: fails whatever its header says.
constexpr unsigned char kOddSizedImage[1029] = {0x01, 0x00, 0x00, 0x00};
// 3 bytes: shorter than the header, which must not be read.
constexpr unsigned char kStubImage[3] = {0x01, 0x00, 0x00};
// 12 header bytes and 4 of content, L1 = 3 and L2 = 1 big-endian: passes.
constexpr unsigned char kGoodArchive[16] = {0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 'w', 'e', 'b', '!'};
// The same with L1 = 4: the lengths do not add up.
constexpr unsigned char kBadArchive[16] = {0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 'w', 'e', 'b', '!'};

constexpr Rz4Resource kEntries[] = {
    // Found, but there are no bytes to load.
    {"DAT", 8104, nullptr, 1028},
    {"DAT", 8107, kOddSizedImage, sizeof kOddSizedImage},
    {"DAT", 8108, kGoodImage, sizeof kGoodImage},
    {"DAT", 8106, kBadArchive, sizeof kBadArchive},
    {"DAT", 8110, kGoodArchive, sizeof kGoodArchive},
    {"DAT", 8111, kStubImage, sizeof kStubImage},
};

} // namespace

extern "C" __attribute__((visibility("default"))) const Rz4ResourceTable rz4_resource_table = {
    kRz4ResourceTableVersion, sizeof kEntries / sizeof kEntries[0], kEntries};
