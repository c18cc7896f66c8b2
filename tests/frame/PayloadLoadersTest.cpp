// The frame's payload loaders: what they hand out, and the box each failure shows.
#include "frame/BaseDlg.h"
#include "frame/PayloadChecks.h"
#include "payload/PayloadIds.h"
#include "payload/PayloadResources.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/res/Module.h"
#include "platform/res/StringResource.h"
#include "tests/payload/PayloadFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

std::wstring Wide(const char* text)
{
    const std::string narrow = text;
    return std::wstring(narrow.begin(), narrow.end());
}

// The frame with its loaders within reach and its window made from a plain template, so that the
// boxes have an owner and nothing else of the wizard starts.
class CLoaderFrame : public CBaseDlg
{
  public:
    CLoaderFrame() : CBaseDlg(0) {}
    using CBaseDlg::LoadFWUpdateData;
    using CBaseDlg::LoadPayloads;
    using CBaseDlg::LoadResData;
    using CBaseDlg::LoadWebFileData;

    BOOL OnInitDialog() override { return TRUE; }
};

class PayloadLoaderTest : public testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        // The message texts come from the English language library.
        ASSERT_NE(LoadLibraryW(Wide(RZ4_LANG_EN_PATH).c_str()), nullptr);
    }

    void SetUp() override
    {
        DialogTemplate frameTemplate;
        frameTemplate.caption = L"Frame";
        frameTemplate.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        frameTemplate.cx = 200;
        frameTemplate.cy = 100;
        ASSERT_TRUE(m_frame.CreateIndirect(frameTemplate));
        m_testModule = LoadLibraryW(Wide(RZ4_TEST_PAYLOADS_PATH).c_str());
        ASSERT_NE(m_testModule, nullptr);
    }

    // The one box shown since the test began: text and caption by string id, exclamation and OK,
    // owned by the frame.
    void ExpectOneBox(UINT textId)
    {
        ASSERT_EQ(m_ui.MessageBoxes().size(), 1U);
        const MessageBoxRecord& box = m_ui.MessageBoxes().front();
        EXPECT_EQ(box.text, LoadStringW(textId));
        EXPECT_EQ(box.caption, LoadStringW(25014));
        EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONEXCLAMATION | MB_OK));
        EXPECT_EQ(box.owner, m_frame.GetSafeHwnd());
    }

    HeadlessBackend m_ui;
    CLoaderFrame m_frame;
    HMODULE m_testModule = nullptr;
};

enum class Loader
{
    Resource,
    FirmwareImage,
    WebArchive,
};

struct LoaderCase
{
    const char* name;
    Loader loader;
    WORD id;
    UINT boxTextId; // 0: no box, the payload is handed out
    DWORD size;     // the size afterwards; 77 when the resource is not found
};

void PrintTo(const LoaderCase& loaderCase, std::ostream* out)
{
    *out << loaderCase.name;
}

class LoaderCaseTest : public PayloadLoaderTest, public testing::WithParamInterface<LoaderCase>
{
};

TEST_P(LoaderCaseTest, HandsOutThePayloadOrShowsWhyNot)
{
    const LoaderCase& c = GetParam();
    DWORD size = 77;

    const void* payload = nullptr;
    switch (c.loader)
    {
    case Loader::Resource:
        payload = m_frame.LoadResData(m_testModule, c.id, size);
        break;
    case Loader::FirmwareImage:
        payload = m_frame.LoadFWUpdateData(m_testModule, c.id, size);
        break;
    case Loader::WebArchive:
        payload = m_frame.LoadWebFileData(m_testModule, c.id, size);
        break;
    }

    EXPECT_EQ(size, c.size);
    if (c.boxTextId == 0)
    {
        const HRSRC resource = FindResourceW(m_testModule, MAKEINTRESOURCEW(c.id), kPayloadResourceType);
        EXPECT_EQ(payload, LockResource(LoadResource(m_testModule, resource))) << "in place, not a copy";
        EXPECT_TRUE(m_ui.MessageBoxes().empty());
    }
    else
    {
        EXPECT_EQ(payload, nullptr);
        ExpectOneBox(c.boxTextId);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Resources, LoaderCaseTest,
    testing::Values(LoaderCase{"NotFound", Loader::Resource, 8199, 25015, 77},
                    LoaderCase{"ImageNotFound", Loader::FirmwareImage, 8199, 25015, 77},
                    // The size is taken before the bytes turn out to be missing.
                    LoaderCase{"NotLoadable", Loader::Resource, 8104, 25016, 1028},
                    LoaderCase{"ImageNotLoadable", Loader::FirmwareImage, 8104, 25016, 1028},
                    LoaderCase{"AnyBytes", Loader::Resource, 8107, 0, 1029},
                    LoaderCase{"ImageOfOddSize", Loader::FirmwareImage, 8107, 25021, 1029},
                    LoaderCase{"ImageShorterThanItsHeader", Loader::FirmwareImage, 8111, 25021, 3},
                    LoaderCase{"Image", Loader::FirmwareImage, 8108, 0, 1028},
                    LoaderCase{"ImageTakenForAnArchive", Loader::WebArchive, 8108, 25021, 1028},
                    LoaderCase{"ArchiveLengthsWrong", Loader::WebArchive, 8106, 25021, 16},
                    LoaderCase{"Archive", Loader::WebArchive, 8110, 0, 16}),
    [](const testing::TestParamInfo<LoaderCase>& info) { return info.param.name; });

TEST_F(PayloadLoaderTest, AllFourEmbeddedPayloadsLoad)
{
    const HMODULE own = RegisterPayloadResources();

    ASSERT_TRUE(m_frame.LoadPayloads(own));

    EXPECT_TRUE(m_ui.MessageBoxes().empty());
    const auto bytesOf = [&](WORD id) {
        return LockResource(
            LoadResource(own, FindResourceW(own, MAKEINTRESOURCEW(id), kPayloadResourceType)));
    };
    EXPECT_EQ(m_frame.GetFWUpdateDataPtr(), bytesOf(kPayloadIdV4Image));
    EXPECT_EQ(m_frame.GetV3FWUpdateDataPtr(), bytesOf(kPayloadIdV3Image));
    EXPECT_EQ(m_frame.GetLCFWUpdateDataPtr(), bytesOf(kPayloadIdLCImage));
    EXPECT_EQ(m_frame.GetWebFileDataPtr(), bytesOf(kPayloadIdWebArchive));
    // The sizes of the files the build embedded, samples or given files.
    EXPECT_EQ(m_frame.GetFWUpdateDataSize(), ReadPayloadFile(kPayloadIdV4Image).bytes.size());
    EXPECT_EQ(m_frame.GetV3FWUpdateDataSize(), ReadPayloadFile(kPayloadIdV3Image).bytes.size());
    EXPECT_EQ(m_frame.GetLCFWUpdateDataSize(), ReadPayloadFile(kPayloadIdLCImage).bytes.size());
    EXPECT_EQ(m_frame.GetWebFileDataSize(), ReadPayloadFile(kPayloadIdWebArchive).bytes.size());
}

// DAT 8104 of the test module cannot be loaded: one box, and the payloads after it are not tried
// (8107 is there with a size of its own).
TEST_F(PayloadLoaderTest, FirstFailureStopsTheLoading)
{
    EXPECT_FALSE(m_frame.LoadPayloads(m_testModule));

    ExpectOneBox(25016);
    EXPECT_EQ(m_frame.GetFWUpdateDataPtr(), nullptr);
    EXPECT_EQ(m_frame.GetFWUpdateDataSize(), 1028U);
    EXPECT_EQ(m_frame.GetV3FWUpdateDataSize(), 0U);
    EXPECT_EQ(m_frame.GetLCFWUpdateDataPtr(), nullptr);
    EXPECT_EQ(m_frame.GetWebFileDataSize(), 0U);
}

TEST(BaseDlgConvert, ReversesTheByteOrder)
{
    EXPECT_EQ(CBaseDlg::Convert(0x78563412U), 0x12345678U);
    EXPECT_EQ(CBaseDlg::Convert(0x00000100U), 0x00010000U);
}

} // namespace
