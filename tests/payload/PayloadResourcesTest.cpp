// The library's own resource table: the four payloads under type "DAT", in place and checked.
#include "payload/PayloadResources.h"

#include "frame/PayloadChecks.h"
#include "payload/PayloadIds.h"
#include "platform/res/Module.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{

enum class Payload
{
    FirmwareImage,
    WebArchive,
};

struct EmbeddedCase
{
    const char* name;
    WORD id;
    Payload payload;
    DWORD sampleSize;
};

class EmbeddedPayloadTest : public testing::TestWithParam<EmbeddedCase>
{
};

// The build embeds generated samples unless it is given real files.
TEST_P(EmbeddedPayloadTest, IsFoundInTheOwnModuleAndPassesItsCheck)
{
    const EmbeddedCase& c = GetParam();
    const HMODULE own = RegisterPayloadResources();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(GetOwnModule(), own);

    const HRSRC resource = FindResourceW(own, MAKEINTRESOURCEW(c.id), kPayloadResourceType);
    ASSERT_NE(resource, nullptr);
    const DWORD size = SizeofResource(own, resource);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(own, resource)));
    ASSERT_NE(bytes, nullptr);

    EXPECT_EQ(size, c.sampleSize);
    EXPECT_TRUE(c.payload == Payload::FirmwareImage ? IsFirmwareImageAccepted(bytes, size)
                                                    : IsWebArchiveAccepted(bytes, size));
    const std::size_t distinct = static_cast<std::size_t>(std::count(bytes, bytes + size, bytes[size / 2]));
    EXPECT_LT(distinct, size / 16) << "the content is not one value repeated";

    // Handed out in place: every look-up gives the same bytes.
    const HRSRC again = FindResourceW(own, MAKEINTRESOURCEW(c.id), kPayloadResourceType);
    EXPECT_EQ(LockResource(LoadResource(own, again)), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, EmbeddedPayloadTest,
    testing::Values(EmbeddedCase{"V4Image", kPayloadIdV4Image, Payload::FirmwareImage, 4 + 2 * 1024 * 1024},
                    EmbeddedCase{"V3Image", kPayloadIdV3Image, Payload::FirmwareImage, 4 + 1024 * 1024},
                    EmbeddedCase{"LCImage", kPayloadIdLCImage, Payload::FirmwareImage, 4 + 512 * 1024},
                    EmbeddedCase{"WebArchive", kPayloadIdWebArchive, Payload::WebArchive, 1'219'014}),
    [](const testing::TestParamInfo<EmbeddedCase>& info) { return info.param.name; });

TEST(EmbeddedPayloads, ImageCountsAreBothInUse)
{
    const HMODULE own = RegisterPayloadResources();
    for (const WORD id : {kPayloadIdV4Image, kPayloadIdV3Image, kPayloadIdLCImage})
    {
        const auto* image = static_cast<const unsigned char*>(
            LockResource(LoadResource(own, FindResourceW(own, MAKEINTRESOURCEW(id), kPayloadResourceType))));
        ASSERT_NE(image, nullptr) << id;
        EXPECT_NE(image[0] | image[1], 0) << "count A of " << id;
        EXPECT_NE(image[2] | image[3], 0) << "count B of " << id;
    }
}

TEST(EmbeddedPayloads, LoadingTheOwnFileGivesTheOwnModule)
{
    const HMODULE own = RegisterPayloadResources();
    const std::wstring path = GetModulePath(own);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(LoadLibraryW(path.c_str()), own);
}

} // namespace
