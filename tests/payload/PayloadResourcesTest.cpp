// The library's own resource table: the four payloads under type "DAT", in place and checked.
#include "payload/PayloadResources.h"

#include "frame/PayloadChecks.h"
#include "payload/PayloadIds.h"
#include "platform/res/Module.h"
#include "tests/payload/PayloadFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <span>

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
};

class EmbeddedPayloadTest : public testing::TestWithParam<EmbeddedCase>
{
  protected:
    // The payload's bytes as the own module hands them out.
    std::span<const unsigned char> Embedded() const { return EmbeddedPayload(GetParam().id); }
};

// Generated samples or real files given to the build: the bytes are the file's, and they pass the
// header check the wizard's loaders make.
TEST_P(EmbeddedPayloadTest, IsTheBuildsFileInTheOwnModuleAndPassesItsCheck)
{
    const EmbeddedCase& c = GetParam();
    const HMODULE own = RegisterPayloadResources();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(GetOwnModule(), own);

    const std::span<const unsigned char> bytes = Embedded();
    ASSERT_NE(bytes.data(), nullptr);
    const PayloadFile file = ReadPayloadFile(c.id);
    ASSERT_EQ(bytes.size(), file.bytes.size());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), file.bytes.begin()));
    const DWORD size = static_cast<DWORD>(bytes.size());
    EXPECT_TRUE(c.payload == Payload::FirmwareImage ? IsFirmwareImageAccepted(bytes.data(), size)
                                                    : IsWebArchiveAccepted(bytes.data(), size));

    // Handed out in place: every look-up gives the same bytes.
    EXPECT_EQ(Embedded().data(), bytes.data());
}

// The build's own samples stand in for real payloads in the download tests: their content varies
// and an image uses both of its block counts, so that a sum or an offset taken wrongly shows.
TEST_P(EmbeddedPayloadTest, GeneratedSampleIsNoTrivialContent)
{
    const EmbeddedCase& c = GetParam();
    if (!ReadPayloadFile(c.id).generated)
        GTEST_SKIP() << "the build embeds a given file here";
    const std::span<const unsigned char> bytes = Embedded();
    ASSERT_GT(bytes.size(), 4U);

    const auto repeats =
        static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), bytes[bytes.size() / 2]));
    EXPECT_LT(repeats, bytes.size() / 16) << "the content is not one value repeated";
    if (c.payload == Payload::FirmwareImage)
    {
        EXPECT_NE(bytes[0] | bytes[1], 0) << "count A";
        EXPECT_NE(bytes[2] | bytes[3], 0) << "count B";
    }
}

INSTANTIATE_TEST_SUITE_P(Payloads, EmbeddedPayloadTest,
                         testing::Values(EmbeddedCase{"V4Image", kPayloadIdV4Image, Payload::FirmwareImage},
                                         EmbeddedCase{"V3Image", kPayloadIdV3Image, Payload::FirmwareImage},
                                         EmbeddedCase{"LCImage", kPayloadIdLCImage, Payload::FirmwareImage},
                                         EmbeddedCase{"WebArchive", kPayloadIdWebArchive,
                                                      Payload::WebArchive}),
                         [](const testing::TestParamInfo<EmbeddedCase>& info) { return info.param.name; });

TEST(EmbeddedPayloads, LoadingTheOwnFileGivesTheOwnModule)
{
    const HMODULE own = RegisterPayloadResources();
    const std::wstring path = GetModulePath(own);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(LoadLibraryW(path.c_str()), own);
}

} // namespace
