// On a screen with a device pixel ratio of 2, the model's pixels are the screen's logical pixels:
// every position and image is drawn at twice its size in device pixels.
#include "platform/qt/Images.h"
#include "platform/ui/ImageList.h"
#include "tests/platform/qt/ControlDialog.h"
#include "tests/platform/qt/QtTestSupport.h"

#include <memory>

namespace qttest
{
namespace
{
// Set before the program's QApplication exists.
const bool kScaled = qputenv("QT_SCALE_FACTOR", "2");

class QtHighDpiTest : public QtWindowTest
{
};

TEST_F(QtHighDpiTest, PositionsAndImagesScaleWithTheDevicePixelRatio)
{
    ASSERT_TRUE(kScaled);
    ASSERT_NE(LoadLibraryW(kEnglish.path), nullptr);
    ControlDialog dialog;
    PumpWaitingMessages();
    QWidget* window = Widget(dialog.m_hWnd);
    ASSERT_EQ(window->devicePixelRatio(), 2.0);

    const CRect model(dialog.Item(kApply)->rect);
    EXPECT_EQ(Widget(dialog.Item(kApply))->geometry(),
              QRect(model.left, model.top, model.Width(), model.Height()));
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), window->size() * 2);

    ImageCache images;
    const QImage step = images.Pixmap(dialog.steps.GetSafeHandle()->images[0]).toImage();
    const QRect area = Widget(dialog.Item(kPicture))->geometry();
    const QPoint origin = area.topLeft() + QPoint((area.width() - 16) / 2, (area.height() - 16) / 2);
    EXPECT_EQ(PixelsNotShown(shot, origin, step, ToQColor(RGB(240, 240, 240)).rgb(), 2), 0);
}
} // namespace
} // namespace qttest
