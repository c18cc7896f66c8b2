// Modal and modeless dialogs and pages: a modal dialog is a window of its own above its owner,
// which takes no input until the dialog ends; a page sits inside its dialog where the model puts
// it; a destroyed window's widget goes with it.
#include "platform/ui/UserInput.h"
#include "tests/platform/qt/ControlDialog.h"
#include "tests/platform/qt/QtTestSupport.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace qttest
{
namespace
{
// Id of the page's only control; found with FindChild and in the widget name control_60.
constexpr int kPageCheck = 60;

// Dialog template of 120 x 60 dialog units in DejaVu Sans 9, with the style and controls the
// caller gives.
DialogTemplate SmallTemplate(DWORD style, std::vector<DialogControlTemplate> controls)
{
    DialogTemplate dialog;
    dialog.caption = L"Small dialog";
    dialog.fontName = L"DejaVu Sans";
    dialog.fontPointSize = 9;
    dialog.cx = 120;
    dialog.cy = 60;
    dialog.style = style;
    dialog.controls = std::move(controls);
    return dialog;
}

class QtDialogsTest : public QtWindowTest
{
  public:
    void SetUp() override
    {
        ASSERT_NE(LoadLibraryW(kEnglish.path), nullptr);
        // Owner is built and its queued messages pumped; the clear then drops the commands
        // creation produced, so the test sees only later ones.
        owner = std::make_unique<ControlDialog>();
        PumpWaitingMessages();
        owner->commands.clear();
    }

    std::unique_ptr<ControlDialog> owner;
};

TEST_F(QtDialogsTest, AModalDialogIsAWindowAboveItsOwnerWhichTakesNoInputUntilItEnds)
{
    CDialog modal;
    // Only prepared here; DoModal below creates and runs the dialog, owned by the control dialog.
    modal.InitModalIndirect(
        SmallTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU,
                      {DialogControlTemplate{kClassButton, IDOK, L"OK", 35, 40, 50, 14,
                                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON}}),
        owner.get());
    // Filled inside the timer callback, because DoModal does not return until the dialog ends.
    struct Seen
    {
        QString caption;
        bool aboveOwner = false;
        bool ownerTookClick = true;
    } seen;
    // A zero timeout runs once DoModal's loop is running and the dialog exists: the click on the
    // owner's Apply must be ignored, and the click on OK ends DoModal with IDOK.
    QTimer::singleShot(0,
                       [&]
                       {
                           QWidget* window = Widget(modal.m_hWnd);
                           ASSERT_NE(window, nullptr);
                           seen.caption = window->windowTitle();
                           seen.aboveOwner =
                               window->isWindow() && window->parentWidget() == Widget(owner->m_hWnd);
                           QTest::mouseClick(Widget(owner->Item(kApply)), Qt::LeftButton);
                           QTest::mouseClick(Widget(FindChild(modal.m_hWnd, IDOK)), Qt::LeftButton);
                       });
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_EQ(seen.caption, QStringLiteral("Small dialog"));
    EXPECT_TRUE(seen.aboveOwner);
    // After the dialog ends, pending messages run first, so a click the owner queued would show up
    // in its commands.
    PumpWaitingMessages();
    EXPECT_TRUE(owner->commands.empty()) << "the owner took a click while the modal dialog ran";
    // Once the modal dialog is gone, the owner's controls must take input again.
    EXPECT_TRUE(CanTakeInput(owner->Item(kApply)));
}

TEST_F(QtDialogsTest, APageSitsInsideItsDialogWhereTheModelPutsItAndGoesWithItsWindow)
{
    CDialog page;
    ASSERT_TRUE(page.CreateIndirect(
        SmallTemplate(WS_CHILD,
                      {DialogControlTemplate{kClassButton, kPageCheck, L"Ready", 7, 7, 80, 12,
                                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX}}),
        owner.get()));
    QWidget* widget = Widget(page.m_hWnd);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), Widget(owner->m_hWnd));
    // Without WS_VISIBLE in the template, the page starts hidden until the model shows it.
    EXPECT_FALSE(widget->isVisible());

    // Geometry set through the model in pixels must reach the widget as given.
    page.MoveWindow(30, 40, 200, 100);
    page.ShowWindow(SW_SHOW);
    EXPECT_EQ(widget->geometry(), QRect(30, 40, 200, 100));
    EXPECT_TRUE(widget->isVisible());
    ClickMark(Widget(FindChild(page.m_hWnd, kPageCheck)));
    PumpWaitingMessages();
    EXPECT_EQ(FindChild(page.m_hWnd, kPageCheck)->check, BST_CHECKED);

    // The handle is kept before DestroyWindow, so the lookup can be tried on it afterwards and
    // must find no widget.
    const HWND check = FindChild(page.m_hWnd, kPageCheck);
    page.DestroyWindow();
    EXPECT_EQ(ui.WidgetOf(check), nullptr);
    // No widget named after the page's control may remain anywhere under the owner's widget.
    EXPECT_EQ(
        Widget(owner->m_hWnd)->findChildren<QWidget*>(QStringLiteral("control_%1").arg(kPageCheck)).size(),
        0);
}
} // namespace
} // namespace qttest
