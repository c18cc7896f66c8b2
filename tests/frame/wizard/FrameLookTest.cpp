// The frame's step column as the frame paints it: the current step's marker in its colour and the
// others in the button face, the step names on the frame's own background, the step image in the
// middle of every picture area.
#include "platform/ui/Gdi.h"
#include "tests/frame/wizard/WizardFixture.h"

#include <optional>

namespace
{

// The current step's marker on pages 8501 to 8504 gets the first colour. On the finish page, the
// last marker gets kFinish. Every other marker gets the system button face, read when the program
// starts.
constexpr COLORREF kCurrent = RGB(166, 202, 240);
constexpr COLORREF kFinish = RGB(255, 174, 201);
const COLORREF kOther = GetSysColor(COLOR_BTNFACE);

// Markers are 8005 to 8009, one per page. The picture areas are 8029 to 8032.
constexpr int kFirstMarker = 8005;
constexpr int kFirstPicture = 8029;
constexpr int kLastPicture = 8032;

class FrameLook : public WizardTest
{
  protected:
    // The colour that the last paint filled the whole of control `id` with, if it filled it.
    std::optional<COLORREF> FillOf(int id) const
    {
        // Compares fills against the control's own area at the origin, so only a fill covering all
        // of it counts. When several do, the last one wins, as it is the one left visible; with
        // none, the result is empty.
        const WindowState& control = m_driver.State(FrameControl(id));
        const CRect whole(CPoint(0, 0), CRect(control.rect).Size());
        std::optional<COLORREF> fill;
        for (const DrawOp& op : control.paint.ops)
        {
            if (op.kind == DrawOp::Kind::Fill && CRect(op.rect) == whole)
                fill = op.color;
        }
        return fill;
    }

    // The images that the frame drew into control `id`.
    std::vector<DrawOp> ImagesIn(int id) const
    {
        std::vector<DrawOp> images;
        for (const DrawOp& op : m_driver.State(FrameControl(id)).paint.ops)
        {
            // Keeps only images the frame painted, not ones the control drew itself.
            if (op.kind == DrawOp::Kind::Image && op.painter == Frame())
                images.push_back(op);
        }
        return images;
    }
};

// Page by page, marker by marker: the colour each marker is filled with.
TEST_F(FrameLook, TheMarkerOfTheCurrentPageIsColouredAndTheOthersAreButtonFace)
{
    struct Row
    {
        int page;
        COLORREF markers[5]; // 8005 to 8009
    };
    // Each page colours only its own marker. For example, page 8503 colours only the third marker,
    // 8007.
    const Row rows[] = {
        {8501, {kCurrent, kOther, kOther, kOther, kOther}},
        {8502, {kOther, kCurrent, kOther, kOther, kOther}},
        {8503, {kOther, kOther, kCurrent, kOther, kOther}},
        {8504, {kOther, kOther, kOther, kCurrent, kOther}},
        {8505, {kOther, kOther, kOther, kOther, kFinish}},
    };
    Run(
        [&]
        {
            for (const Row& row : rows)
            {
                ReachPage(row.page);
                for (int i = 0; i < 5; ++i)
                {
                    EXPECT_EQ(FillOf(kFirstMarker + i), row.markers[i])
                        << "page " << row.page << ", marker " << kFirstMarker + i;
                }
            }
            // Top goes back to the first page, so 8005 is coloured again and the finish colour
            // leaves 8009.
            Give(WizardEvent::Top);
            EXPECT_EQ(FillOf(kFirstMarker), kCurrent) << "after Top";
            EXPECT_EQ(FillOf(kFirstMarker + 4), kOther) << "after Top";
            Give(WizardEvent::Cancel);
        });
}

TEST_F(FrameLook, StepNamesLieOnTheFramesBackground)
{
    Run(
        [&]
        {
            // The step names 8000 to 8004 draw transparent text with no brush or fill of their
            // own, so the frame's background shows through.
            for (int id = 8000; id <= 8004; ++id)
            {
                const PaintState& paint = m_driver.State(FrameControl(id)).paint;
                EXPECT_TRUE(paint.transparentText) << id;
                EXPECT_FALSE(paint.background.has_value()) << id << ": no brush of its own";
                EXPECT_FALSE(FillOf(id).has_value()) << id;
            }
            Give(WizardEvent::Cancel);
        });
}

struct Centring
{
    int width, height;
    int x, y;
};

TEST_F(FrameLook, EveryPictureAreaShowsTheFirstStepImageInItsMiddle)
{
    // The offset is (size - 16) / 2. For 21x19 this gives (2, 1), and for 15 it gives -1 / 2 = 0.
    // For 13 it gives -3 / 2, which is -1 and not -2.
    const Centring cases[] = {
        {20, 20, 2, 2},
        {15, 15, 0, 0},
        {16, 16, 0, 0},
        {21, 19, 2, 1},
        // Smaller than the image by an odd number: the division rounds toward zero, not down.
        {13, 13, -1, -1},
    };
    Run(
        [&]
        {
            for (int id = kFirstPicture; id <= kLastPicture; ++id)
            {
                const std::vector<DrawOp> images = ImagesIn(id);
                ASSERT_EQ(images.size(), 1U) << id;
                const CRect area(m_driver.State(FrameControl(id)).rect);
                EXPECT_EQ(CRect(images[0].rect),
                          CRect(CPoint((area.Width() - 16) / 2, (area.Height() - 16) / 2), CSize(16, 16)))
                    << id;
                // The source is the strip's first 16x16 image, with white as its transparent
                // colour.
                EXPECT_EQ(CRect(images[0].image.source), CRect(0, 0, 16, 16))
                    << id << ": image 0 of the strip";
                EXPECT_EQ(images[0].image.maskColor, RGB(255, 255, 255)) << id;
            }

            for (const Centring& c : cases)
            {
                CWnd* picture = CWnd::FromHandle(FrameControl(kFirstPicture));
                const CRect area(m_driver.State(FrameControl(kFirstPicture)).rect);
                // Keeps the top-left and changes only the size. Invalidate(FALSE) with a run until
                // idle repaints the frame before the images are read again.
                picture->MoveWindow(area.left, area.top, c.width, c.height);
                m_frame.Invalidate(FALSE);
                m_driver.RunUntilIdle();
                const std::vector<DrawOp> images = ImagesIn(kFirstPicture);
                ASSERT_EQ(images.size(), 1U) << "drawn once per paint";
                EXPECT_EQ(CRect(images[0].rect).TopLeft(), CPoint(c.x, c.y)) << c.width << "x" << c.height;
            }
            Give(WizardEvent::Cancel);
        });
}

TEST_F(FrameLook, TheIconListHoldsTheFrameIcon)
{
    Run(
        [&]
        {
            CImageList& icons = *m_frame.GetIconImageListPtr();
            // One 16x16, 32-bit masked image, equal to icon 8103.
            ASSERT_EQ(icons.GetImageCount(), 1);
            const ImageListObject& list = *icons.GetSafeHandle();
            EXPECT_EQ(list.cx, 16);
            EXPECT_EQ(list.cy, 16);
            EXPECT_EQ(list.flags, static_cast<UINT>(ILC_COLOR32 | ILC_MASK));
            HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(8103));
            EXPECT_EQ(list.images[0], *GetIconImage(icon));
            DestroyIcon(icon);
            Give(WizardEvent::Cancel);
        });
}

} // namespace
