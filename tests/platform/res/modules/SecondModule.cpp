// A module for the loading and look-up tests: strings, data and an image under several types.
#include "platform/res/ResourceTable.h"

namespace
{
const unsigned char kShared[] = "from the second module";
const unsigned char kOnlyHere[] = "only in the second";
const unsigned char kData[] = {1, 2, 3, 4, 5, 6, 7};
const unsigned char kBitmap[] = {0x89, 'P', 'N', 'G'};
const Rz4Resource kEntries[] = {
    {"STRING", 1, kShared, sizeof kShared - 1},
    {"STRING", 3, kOnlyHere, sizeof kOnlyHere - 1},
    {"DAT", 7, kData, sizeof kData},
    {"BITMAP", 7, kBitmap, sizeof kBitmap},
};
} // namespace

extern "C" __attribute__((visibility("default")))
const Rz4ResourceTable rz4_resource_table = {kRz4ResourceTableVersion, 4, kEntries};
