// Painting: the colours a dialog chooses for its static controls, images drawn into picture
// areas, image lists, brushes.
#include "platform/ui/WindowTree.h"
#include "tests/platform/ui/TestResources.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/FrameLookPainting.h"

#include <cstdint>
#include <vector>

namespace uitest
{
namespace
{
using uitest::PrintTo;

// Checks painting on the headless layer. PaintedDialog answers WM_CTLCOLOR for its labels. It
// returns a see-through brush for one, fills another with the solid brush markerCurrent chooses,
// and leaves the rest to the base. On each paint it draws an image from a loaded strip, centred,
// into two picture labels. Each control's PaintState keeps the background, text mode and drawing
// operations of its latest paint, and Paint(id) reads them. Stand-alone cases cover image lists,
// PNG header sizes and brushes.
constexpr int kTransparentLabel = 80;
constexpr int kMarker = 81;
constexpr int kPlainLabel = 82;
constexpr int kPictureLarge = 90;
constexpr int kPictureSmall = 91;
constexpr COLORREF kCurrentColour = RGB(166, 202, 240);
constexpr COLORREF kOtherColour = RGB(255, 174, 201);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class PaintedDialog : public CDialogEx
{
  public:
    // Both brushes and the image strip are ready before the dialog is created. The resources are
    // registered first, so that kStripId can be loaded.
    PaintedDialog()
    {
        m_brCurrent.CreateSolidBrush(kCurrentColour);
        m_brOther.CreateSolidBrush(kOtherColour);
        RegisterTestResources();
        LoadStepImages(m_imgStep, kStripId);
    }

    // Chooses which brush fills the marker at its next paint.
    bool markerCurrent = true;
    // Every kind with which WM_CTLCOLOR reached the dialog, in order.
    std::vector<UINT> kinds;
    CImageList m_imgStep;

    void OnPaint()
    {
        // The base paints first, then the images are drawn; the dialog itself is recorded as the
        // painter.
        CDialogEx::OnPaint();
        for (int id : {kPictureLarge, kPictureSmall})
            DrawStepImageCentred(m_imgStep, GetDlgItem(id));
    }
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind)
    {
        // The base brush is what plain labels get, which paints their background in COLOR_BTNFACE.
        HBRUSH base = CDialogEx::OnCtlColor(dc, control, kind);
        kinds.push_back(kind);
        if (control->GetDlgCtrlID() == kTransparentLabel)
            return SeeThroughBrush(dc);
        if (control->GetDlgCtrlID() == kMarker)
            FillWithBrush(dc, markerCurrent ? &m_brCurrent : &m_brOther);
        return base;
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(CDialogEx::GetMessageMap(),
                                    {
                                        msgmap::Paint(&PaintedDialog::OnPaint),
                                        msgmap::CtlColor(&PaintedDialog::OnCtlColor),
                                    });
        return &map;
    }

  private:
    CBrush m_brCurrent;
    CBrush m_brOther;
};

class GdiTest : public HeadlessTest
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_VISIBLE, {Label(kTransparentLabel), Label(kMarker), Label(kPlainLabel),
                                                 Label(kPictureLarge, L""), Label(kPictureSmall, L"")})));
        // Sizes of 20 and 15 pixels put a 16-pixel image at offset (20 - 16) / 2 = 2 in one and at
        // 0 in the other.
        dialog.GetDlgItem(kPictureLarge)->MoveWindow(0, 0, 20, 20);
        dialog.GetDlgItem(kPictureSmall)->MoveWindow(30, 0, 15, 15);
        // Lets the first paint run, so every case starts with its operations recorded.
        driver.RunUntilIdle();
    }
    const PaintState& Paint(int id) const { return FindChild(dialog.m_hWnd, id)->paint; }

    PaintedDialog dialog;
};

TEST_F(GdiTest, StaticControlsTakeTheColoursTheirDialogChooses)
{
    // All the controls are labels, so every WM_CTLCOLOR came as CTLCOLOR_STATIC.
    EXPECT_THAT(dialog.kinds, ::testing::Each(CTLCOLOR_STATIC));
    EXPECT_FALSE(Paint(kTransparentLabel).background.has_value());
    EXPECT_TRUE(Paint(kTransparentLabel).transparentText);

    EXPECT_EQ(Paint(kPlainLabel).background, GetSysColor(COLOR_BTNFACE));
    EXPECT_FALSE(Paint(kPlainLabel).transparentText);
    EXPECT_TRUE(Paint(kPlainLabel).ops.empty());

    const auto& marker = Paint(kMarker).ops;
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0].kind, DrawOp::Kind::Fill);
    EXPECT_EQ(marker[0].color, kCurrentColour);
    // The fill covers the control's area measured from its own corner at 0, 0.
    EXPECT_EQ(marker[0].rect, CRect(CPoint(0, 0), CRect(FindChild(dialog.m_hWnd, kMarker)->rect).Size()));
}

TEST_F(GdiTest, ARepaintReplacesWhatTheLastPaintDrew)
{
    dialog.markerCurrent = false;
    // A repaint replaces the recorded operations rather than adding to them, so the marker still
    // has exactly one.
    dialog.Invalidate(FALSE);
    driver.RunUntilIdle();

    const auto& marker = Paint(kMarker).ops;
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0].color, kOtherColour);
    EXPECT_EQ(Paint(kPictureLarge).ops.size(), 1u);
}

TEST_F(GdiTest, ImagesAreDrawnCentredIntoPictureAreas)
{
    const auto& large = Paint(kPictureLarge).ops;
    ASSERT_EQ(large.size(), 1u);
    EXPECT_EQ(large[0].kind, DrawOp::Kind::Image);
    EXPECT_EQ(large[0].rect, CRect(2, 2, 18, 18));
    EXPECT_EQ(large[0].image.source, CRect(0, 0, 16, 16));
    EXPECT_EQ(large[0].image.maskColor, kWhite);
    EXPECT_EQ(large[0].painter, dialog.m_hWnd);

    const auto& small = Paint(kPictureSmall).ops;
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].rect, CRect(0, 0, 16, 16)); // (15 - 16) / 2 is 0
}

TEST_F(GdiTest, HiddenWindowsArePaintedWhenShown)
{
    // While hidden, the invalidated dialog is not repainted, so the marker keeps its earlier
    // colour until shown.
    dialog.ShowWindow(SW_HIDE);
    dialog.markerCurrent = false;
    dialog.Invalidate();
    driver.RunUntilIdle();
    EXPECT_EQ(Paint(kMarker).ops.at(0).color, kCurrentColour);

    dialog.ShowWindow(SW_SHOW);
    driver.RunUntilIdle();
    EXPECT_EQ(Paint(kMarker).ops.at(0).color, kOtherColour);
}

TEST(ImageListTest, ABitmapIsCutIntoImagesOfTheListsSize)
{
    RegisterTestResources();
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(kStripId));
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(4242));

    CImageList list;
    // Adding to a list that has not been created yet fails with -1.
    EXPECT_EQ(list.Add(&strip, kWhite), -1); // not created yet
    // 16 by 16 images without ILC_MASK, so no mask colour is kept.
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32, 0, 1));
    EXPECT_EQ(list.Add(&missing, kWhite), -1);
    // Add cuts the strip into 16-pixel-wide images and returns the index of the first one; two
    // adds give indices 0 and 3, so each add makes three images.
    EXPECT_EQ(list.Add(&strip, kWhite), 0);
    EXPECT_EQ(list.Add(&strip, kWhite), 3);
    ASSERT_EQ(list.GetImageCount(), 6);

    const ImageListObject& images = *list.GetSafeHandle();
    // Images are cut from left to right in steps of 16 pixels.
    EXPECT_EQ(images.images[1].source, CRect(16, 0, 32, 16));
    EXPECT_EQ(images.images[2].source, CRect(32, 0, 48, 16));
    EXPECT_FALSE(images.images[0].maskColor.has_value()); // no ILC_MASK

    CDC dc(nullptr);
    // Six images have indices 0 to 5, so drawing index 6 fails.
    EXPECT_FALSE(list.Draw(&dc, 6, CPoint(0, 0), ILD_NORMAL));

    EXPECT_TRUE(list.DeleteImageList());
    EXPECT_EQ(list.GetImageCount(), 0);
}

struct PngCase
{
    const char* name;
    std::vector<unsigned char> bytes;
    std::optional<SIZE> size;
};

class PngSizeTest : public ::testing::TestWithParam<PngCase>
{
};

TEST_P(PngSizeTest, ReadsOnlyAWellFormedHeader)
{
    // An empty result means the bytes are no acceptable header.
    const auto size = PngSize(GetParam().bytes);
    EXPECT_EQ(size.has_value(), GetParam().size.has_value());
    if (size && GetParam().size)
    {
        EXPECT_EQ(*size, *GetParam().size);
    }
}

// Builds a 24-byte header: fixed leading bytes, the first chunk's length and type, then each side
// as four bytes, most significant first, so 48 becomes 0, 0, 0, 48.
std::vector<unsigned char> Header(std::uint32_t width, std::uint32_t height = 16)
{
    std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (const std::uint32_t side : {width, height})
        for (const int shift : {24, 16, 8, 0})
            bytes.push_back(static_cast<unsigned char>(side >> shift));
    return bytes;
}

// Sides up to 1,000,000 are accepted and 1,000,001 is refused; a header one byte short, or with
// byte 12 changed in the first chunk's type, gives no size.
INSTANTIATE_TEST_SUITE_P(
    Cases, PngSizeTest,
    ::testing::Values(PngCase{"Header", Header(48), SIZE{48, 16}}, PngCase{"Empty", {}, std::nullopt},
                      PngCase{"OneByteShort",
                              []
                              {
                                  auto bytes = Header(48);
                                  bytes.pop_back();
                                  return bytes;
                              }(),
                              std::nullopt},
                      PngCase{"NotAPng", std::vector<unsigned char>(24, 'x'), std::nullopt},
                      PngCase{"OtherFirstChunk",
                              []
                              {
                                  auto bytes = Header(48);
                                  bytes[12] = 'J';
                                  return bytes;
                              }(),
                              std::nullopt},
                      PngCase{"LargestSides", Header(1'000'000, 1'000'000), SIZE{1'000'000, 1'000'000}},
                      // Sides no decoder shows: an image list would cut the first into 2^27 pieces.
                      PngCase{"WidthBeyondTheDecoders", Header(0x7FFFFFFF), std::nullopt},
                      PngCase{"HeightBeyondTheDecoders", Header(48, 1'000'001), std::nullopt},
                      PngCase{"SideBeyondASignedLong", Header(0xFFFFFFFF), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrushTest, BrushesKeepTheirColourAndTheHollowBrushPaintsNothing)
{
    CBrush brush;
    EXPECT_EQ(brush.GetSafeHandle(), nullptr);
    ASSERT_TRUE(brush.CreateSolidBrush(kCurrentColour));
    // A brush that already holds an object cannot be created again, so it keeps its first colour.
    EXPECT_FALSE(brush.CreateSolidBrush(kOtherColour));
    EXPECT_EQ(static_cast<HBRUSH>(brush)->color, kCurrentColour);
    // The stock NULL_BRUSH is marked hollow, so filling with it paints nothing.
    EXPECT_TRUE(static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))->hollow);
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE)->color, GetSysColor(COLOR_BTNFACE));

    CBrush face;
    face.CreateSysColorBrush(COLOR_BTNFACE);
    EXPECT_EQ(static_cast<HBRUSH>(face)->color, GetSysColor(COLOR_BTNFACE));
}
} // namespace
} // namespace uitest
