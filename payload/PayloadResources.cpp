// The resource table of the library's own file. The payload bytes sit in the library's read-only
// data (see PayloadData.S.in); the table points at them, so nothing is copied.
#include "payload/PayloadResources.h"

#include "PayloadSizes.h"
#include "payload/PayloadIds.h"
#include "platform/res/Module.h"

extern "C"
{
    // Defined by the assembly source that embeds the payload files.
    __attribute__((visibility("hidden"))) extern const unsigned char rz4_payload_v4_image[];
    __attribute__((visibility("hidden"))) extern const unsigned char rz4_payload_v3_image[];
    __attribute__((visibility("hidden"))) extern const unsigned char rz4_payload_lc_image[];
    __attribute__((visibility("hidden"))) extern const unsigned char rz4_payload_web_archive[];

    // Exported under the name every module uses, so that loading the library's file finds it too.
    extern __attribute__((visibility("default"))) const Rz4ResourceTable rz4_resource_table;
}

namespace
{

constexpr const char kTypeName[] = "DAT";

const Rz4Resource kPayloads[] = {
    {kTypeName, kPayloadIdV4Image, rz4_payload_v4_image, kPayloadSizeV4Image},
    {kTypeName, kPayloadIdWebArchive, rz4_payload_web_archive, kPayloadSizeWebArchive},
    {kTypeName, kPayloadIdV3Image, rz4_payload_v3_image, kPayloadSizeV3Image},
    {kTypeName, kPayloadIdLCImage, rz4_payload_lc_image, kPayloadSizeLCImage},
};

} // namespace

const Rz4ResourceTable rz4_resource_table = {kRz4ResourceTableVersion, std::size(kPayloads), kPayloads};

HMODULE RegisterPayloadResources()
{
    return RegisterOwnResourceTable(&rz4_resource_table);
}

std::span<const unsigned char> EmbeddedPayload(WORD id)
{
    const HMODULE own = RegisterPayloadResources();
    const HRSRC resource = FindResourceW(own, MAKEINTRESOURCEW(id), kPayloadResourceType);
    if (resource == nullptr)
        return {};
    return {static_cast<const unsigned char*>(LockResource(LoadResource(own, resource))),
            SizeofResource(own, resource)};
}
