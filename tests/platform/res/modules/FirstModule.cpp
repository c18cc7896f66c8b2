// A module for the chain tests: string 1 is also in SecondModule.cpp.
#include "platform/res/ResourceTable.h"

namespace
{
const unsigned char kShared[] = "from the first module";
const unsigned char kOnlyHere[] = "only in the first";
const Rz4Resource kEntries[] = {
    {"STRING", 1, kShared, sizeof kShared - 1},
    {"STRING", 2, kOnlyHere, sizeof kOnlyHere - 1},
};
} // namespace

extern "C" __attribute__((visibility("default")))
const Rz4ResourceTable rz4_resource_table = {kRz4ResourceTableVersion, 2, kEntries};
