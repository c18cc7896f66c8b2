// The resource table of the stand-in for the library's own file (see StartupPayloads.S).
#include "payload/PayloadIds.h"
#include "platform/res/ResourceTable.h"

#include <cstddef>

// C linkage keeps these four names unmangled, and hidden visibility keeps the data out of the
// library's exported symbols.
extern "C"
{
    __attribute__((visibility("hidden"))) extern const unsigned char rz4_bench_v4_image[];
    __attribute__((visibility("hidden"))) extern const unsigned char rz4_bench_v3_image[];
    __attribute__((visibility("hidden"))) extern const unsigned char rz4_bench_lc_image[];
    __attribute__((visibility("hidden"))) extern const unsigned char rz4_bench_web_archive[];
}

namespace
{

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kImageHeaderSize = 4;
constexpr std::size_t kArchiveHeaderSize = 12;

// Each entry names its type "DAT", its payload id, where its bytes start, and its size. The size
// is the fixed header plus the payload: a KiB count times 1,024 for the images, and the archive's
// content length for the archive.
constexpr Rz4Resource kEntries[] = {
    {"DAT", kPayloadIdV4Image, rz4_bench_v4_image, kImageHeaderSize + RZ4_V4_KIB* kKiB},
    {"DAT", kPayloadIdWebArchive, rz4_bench_web_archive, kArchiveHeaderSize + RZ4_WEB_CONTENT},
    {"DAT", kPayloadIdV3Image, rz4_bench_v3_image, kImageHeaderSize + RZ4_V3_KIB* kKiB},
    {"DAT", kPayloadIdLCImage, rz4_bench_lc_image, kImageHeaderSize + RZ4_LC_KIB* kKiB},
};

} // namespace

// This table is exported with default visibility under its C name. Its entry count comes from the
// array, so adding an entry to kEntries needs no other change.
extern "C" __attribute__((visibility("default"))) const Rz4ResourceTable rz4_resource_table = {
    kRz4ResourceTableVersion, sizeof kEntries / sizeof kEntries[0], kEntries};
