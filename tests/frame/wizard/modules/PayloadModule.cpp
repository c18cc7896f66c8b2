// Stands in for the library's own file in a test program's folder: the four payloads the frame
// loads at start, small and well-formed. Built with RZ4_BROKEN_V3_IMAGE, the V3 image fails its
// size check.
#include "platform/res/ResourceTable.h"

namespace
{

// (A, B) = (1, 0): a 4-byte header and one 1,024-byte block.
constexpr unsigned char kV4Image[1028] = {0x01, 0x00, 0x00, 0x00, 0x44};
constexpr unsigned char kLCImage[1028] = {0x01, 0x00, 0x00, 0x00, 0x4C};
#ifdef RZ4_BROKEN_V3_IMAGE
// One byte more than the header announces.
constexpr unsigned char kV3Image[1029] = {0x01, 0x00, 0x00, 0x00, 0x33};
#else
constexpr unsigned char kV3Image[1028] = {0x01, 0x00, 0x00, 0x00, 0x33};
#endif
// L1 = 3 and L2 = 1, big-endian, then 4 content bytes.
constexpr unsigned char kWebArchive[16] = {0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 'w', 'e', 'b', '!'};

constexpr Rz4Resource kEntries[] = {
    {"DAT", 8104, kV4Image, sizeof kV4Image},
    {"DAT", 8106, kWebArchive, sizeof kWebArchive},
    {"DAT", 8107, kV3Image, sizeof kV3Image},
    {"DAT", 8108, kLCImage, sizeof kLCImage},
};

} // namespace

extern "C" __attribute__((visibility("default"))) const Rz4ResourceTable rz4_resource_table = {
    kRz4ResourceTableVersion, sizeof kEntries / sizeof kEntries[0], kEntries};
