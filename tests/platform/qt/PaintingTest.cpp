// The painting hooks reach the screen: a brush chosen in OnCtlColor fills its static, a static on
// a hollow brush shows its parent's background, and an image drawn into a picture area in OnPaint
// appears there. Checked on the pixels of the window as grabbed.
#include "platform/qt/Images.h"
#include "platform/ui/ImageList.h"
#include "tests/platform/qt/ControlDialog.h"
#include "tests/platform/qt/QtTestSupport.h"

#include <QImage>
#include <memory>

namespace qttest
{
namespace
{
constexpr COLORREF kButtonFace = RGB(240, 240, 240);

class QtPaintingTest : public QtWindowTest
{
  public:
    void SetUp() override
    {
        ASSERT_NE(LoadLibraryW(kEnglish.path), nullptr);
        dialog = std::make_unique<ControlDialog>();
        PumpWaitingMessages();
    }

    QImage Grab() const { return Widget(dialog->m_hWnd)->grab().toImage(); }
    QRect Area(int id) const { return Widget(dialog->Item(id))->geometry(); }
    static QRgb Rgb(COLORREF colour) { return ToQColor(colour).rgb(); }

    std::unique_ptr<ControlDialog> dialog;
};

TEST_F(QtPaintingTest, StaticsShowTheBackgroundTheirParentChoseForThem)
{
    QImage shot = Grab();
    EXPECT_EQ(shot.pixel(Area(kMarker).center()), Rgb(kCurrentColour)) << "the marker's brush";
    // Bottom right of a label lies below its text.
    EXPECT_EQ(shot.pixel(Area(kClearLabel).bottomRight()), Rgb(kDialogColour))
        << "the hollow brush shows the dialog";
    EXPECT_EQ(shot.pixel(Area(kLabel).bottomRight()), Rgb(kButtonFace)) << "the default brush";

    dialog->markerColour = kFinishColour;
    dialog->Invalidate(FALSE);
    PumpWaitingMessages();
    shot = Grab();
    EXPECT_EQ(shot.pixel(Area(kMarker).center()), Rgb(kFinishColour)) << "repainted with the other brush";
}

TEST_F(QtPaintingTest, AnImageDrawnIntoAPictureAreaAppearsThereWithItsMaskColourTransparent)
{
    ImageCache images;
    const QImage expected = images.Pixmap(dialog->steps.GetSafeHandle()->images[0]).toImage();
    ASSERT_EQ(expected.size(), QSize(16, 16));
    const QRect area = Area(kPicture);
    const QPoint origin = area.topLeft() + QPoint((area.width() - 16) / 2, (area.height() - 16) / 2);
    int opaque = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            opaque += qAlpha(expected.pixel(x, y)) == 255 ? 1 : 0;
    EXPECT_GT(opaque, 0);
    EXPECT_LT(opaque, 256) << "white is the mask colour";
    EXPECT_EQ(PixelsNotShown(Grab(), origin, expected, Rgb(kButtonFace), 1), 0);
}
} // namespace
} // namespace qttest
