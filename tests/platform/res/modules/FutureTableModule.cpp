// A module whose table has a version this tool does not know.
#include "platform/res/ResourceTable.h"

namespace
{
const unsigned char kText[] = "unreadable";
const Rz4Resource kEntries[] = {{"STRING", 4, kText, sizeof kText - 1}};
} // namespace

extern "C" __attribute__((visibility("default")))
const Rz4ResourceTable rz4_resource_table = {kRz4ResourceTableVersion + 1, 1, kEntries};
