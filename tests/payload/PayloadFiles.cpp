/*
 * Maps a payload id to the file the build embedded under it. The table is filled from build-time
 * macros, and ReadPayloadFile scans it for the first record with that id. It returns that file's
 * raw bytes together with whether the build generated the file.
 */
#include "tests/payload/PayloadFiles.h"

#include "payload/PayloadIds.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace
{

struct BuildRecord
{
    WORD id;
    const char* path;
    bool generated;
};

constexpr BuildRecord kRecords[] = {
    {kPayloadIdV4Image, RZ4_PAYLOAD_V4_FILE, RZ4_PAYLOAD_V4_GENERATED},
    {kPayloadIdV3Image, RZ4_PAYLOAD_V3_FILE, RZ4_PAYLOAD_V3_GENERATED},
    {kPayloadIdLCImage, RZ4_PAYLOAD_LC_FILE, RZ4_PAYLOAD_LC_GENERATED},
    {kPayloadIdWebArchive, RZ4_PAYLOAD_WEB_FILE, RZ4_PAYLOAD_WEB_GENERATED},
};

} // namespace

PayloadFile ReadPayloadFile(WORD id)
{
    for (const BuildRecord& record : kRecords)
    {
        if (record.id != id)
            continue;
        // Binary mode keeps every byte as stored, so the result can be compared byte for byte with
        // the embedded resource.
        std::ifstream in(record.path, std::ios::binary);
        if (!in)
            throw std::runtime_error(std::string("cannot read the payload file ") + record.path);
        return PayloadFile{{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
                           record.generated};
    }
    // Reached only for an id that no record carries.
    throw std::invalid_argument("no payload " + std::to_string(id));
}
