// Dialog units are measured with the template's font, or the system UI font when the template's
// font is not installed; the model's positions come out of that measure.
#include "platform/qt/DialogUnits.h"

#include "platform/ui/WindowTree.h"
#include "tests/platform/qt/QtTestSupport.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace qttest
{
namespace
{
class QtDialogUnitsTest : public QtWindowTest
{
};

TEST_F(QtDialogUnitsTest, AMissingFontFallsBackToTheSystemFontAtTheTemplatesSize)
{
    const QFont fallback = DialogFont(L"No Such Font Family 4711", 11);
    EXPECT_EQ(fallback.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(fallback.pointSize(), 11);
    EXPECT_EQ(DialogFont(L"DejaVu Sans", 9).family(), QStringLiteral("DejaVu Sans"));
}

TEST_F(QtDialogUnitsTest, UnitsFollowTheFontsAverageWidthAndHeight)
{
    const QFont font = DialogFont(L"DejaVu Sans", 9);
    const QSize units = DialogBaseUnits(font);
    const QFontMetrics metrics(font);
    EXPECT_EQ(units.height(), metrics.height());
    EXPECT_NEAR(units.width(), metrics.averageCharWidth(), 2);
}

// A control at (4, 8) of size 40 x 16 units in a dialog of each font sits at one base unit across
// and down and is ten base units wide and two high.
TEST_F(QtDialogUnitsTest, TheModelPlacesControlsByTheFontsUnits)
{
    for (const wchar_t* fontName : {L"DejaVu Sans", L"IPAPGothic", L"No Such Font Family 4711"})
    {
        DialogTemplate dialog;
        dialog.fontName = fontName;
        dialog.fontPointSize = 9;
        dialog.cx = 100;
        dialog.cy = 40;
        dialog.style = WS_POPUP | WS_CAPTION;
        dialog.controls = {
            DialogControlTemplate{kClassButton, 10, L"Button", 4, 8, 40, 16, WS_CHILD | WS_VISIBLE}};
        CDialog window;
        ASSERT_TRUE(window.CreateIndirect(dialog, nullptr));
        const QSize units = DialogBaseUnits(DialogFont(fontName, 9));
        EXPECT_EQ(Widget(FindChild(window.m_hWnd, 10))->geometry(),
                  QRect(units.width(), units.height(), 10 * units.width(), 2 * units.height()))
            << QString::fromWCharArray(fontName).toStdString();
        EXPECT_EQ(Widget(window.m_hWnd)->size(), QSize(25 * units.width(), 5 * units.height()));
    }
}
} // namespace
} // namespace qttest
