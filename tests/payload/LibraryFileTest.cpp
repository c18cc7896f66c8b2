// The shared library file carries the four payloads in its own resource table.
#include "frame/PayloadChecks.h"
#include "payload/PayloadIds.h"
#include "platform/res/Module.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// Widens each char of the build's library path to one wchar_t with no multi-byte decoding, so
// LoadLibraryW gets the same characters as long as the path is ASCII.
std::wstring LibraryPath()
{
    const std::string path = RZ4_LIBRARY_FILE;
    return std::wstring(path.begin(), path.end());
}

TEST(LibraryFile, HoldsThePayloadsThatPassTheirChecks)
{
    // Loads the library file from disk by its path, so the test covers what that file carries in
    // its own resource table.
    const HMODULE library = LoadLibraryW(LibraryPath().c_str());
    ASSERT_NE(library, nullptr);

    // The web archive gets its own check; the three firmware images each go through the image
    // header check.
    for (const WORD id : {kPayloadIdV4Image, kPayloadIdV3Image, kPayloadIdLCImage, kPayloadIdWebArchive})
    {
        const HRSRC resource = FindResourceW(library, MAKEINTRESOURCEW(id), kPayloadResourceType);
        ASSERT_NE(resource, nullptr) << id;
        const DWORD size = SizeofResource(library, resource);
        // LockResource hands out the bytes in place inside the loaded module; their length comes
        // from SizeofResource, since the data carries no size of its own.
        const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(library, resource)));
        ASSERT_NE(bytes, nullptr) << id;
        EXPECT_TRUE(id == kPayloadIdWebArchive ? IsWebArchiveAccepted(bytes, size)
                                               : IsFirmwareImageAccepted(bytes, size))
            << id;
    }
}

} // namespace
