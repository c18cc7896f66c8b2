// The keyboard as users expect it of a dialog, and the window's close button: Enter presses the
// default push button, Esc is Cancel only while Cancel is enabled, Space toggles the focused box,
// arrow keys move within a radio group, Tab follows the template order, mnemonics work.
#include "platform/ui/WindowTree.h"
#include "tests/platform/qt/ControlDialog.h"
#include "tests/platform/qt/QtTestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace qttest
{
namespace
{
using Commands = std::vector<ControlDialog::Command>;

// Fixture like the controls test: a ControlDialog on the English library, its creation commands
// dropped, its top-level widget cached in `window`.
class QtKeyboardTest : public QtWindowTest
{
  public:
    void SetUp() override
    {
        ASSERT_NE(LoadLibraryW(kEnglish.path), nullptr);
        dialog = std::make_unique<ControlDialog>();
        PumpWaitingMessages();
        dialog->commands.clear();
        window = Widget(dialog->m_hWnd);
    }

    QWidget* Item(int id) const { return Widget(dialog->Item(id)); }
    // Focus moves through the model's GotoDlgCtrl, as the tool's code would move it.
    void Focus(int id) { dialog->GotoDlgCtrl(CWnd::FromHandle(dialog->Item(id))); }
    // Gives 0 when the focus window is not a live window, so the comparisons never read a stale
    // handle.
    int FocusId() const { return IsWindow(GetFocusWindow()) ? GetFocusWindow()->id : 0; }
    // The pump after each key lets the commands the key caused reach the model before the test
    // reads them.
    void Press(int id, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Item(id), key, modifiers);
        PumpWaitingMessages();
    }

    std::unique_ptr<ControlDialog> dialog;
    QWidget* window = nullptr;
};

TEST_F(QtKeyboardTest, EnterPressesTheDefaultPushButtonWhichIsDrawnAsDefault)
{
    auto* ok = qobject_cast<QPushButton*>(Item(IDOK));
    auto* apply = qobject_cast<QPushButton*>(Item(kApply));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(apply->isDefault());
    Focus(kCheck);
    // Return on a check box goes to the default button, OK.
    Press(kCheck, Qt::Key_Return);
    EXPECT_EQ(dialog->commands, (Commands{{IDOK, BN_CLICKED}}));

    dialog->commands.clear();
    // OK ended the dialog and hid it, so it is shown again before the second press.
    dialog->ShowWindow(SW_SHOW); // OK ended it
    // Moving the default through the model must move the widgets' default look too.
    dialog->SetDefID(kApply);
    EXPECT_TRUE(apply->isDefault());
    EXPECT_FALSE(ok->isDefault());
    // The keypad's Enter acts like Return.
    Press(kCheck, Qt::Key_Enter);
    EXPECT_EQ(dialog->commands, (Commands{{kApply, BN_CLICKED}}));
}

TEST_F(QtKeyboardTest, EnterOnAFocusedPushButtonPressesThatButton)
{
    Focus(IDCANCEL);
    // A focused push button takes Return itself, ahead of the default button.
    Press(IDCANCEL, Qt::Key_Return);
    EXPECT_EQ(dialog->commands, (Commands{{IDCANCEL, BN_CLICKED}}));
}

TEST_F(QtKeyboardTest, EscapeIsCancelOnlyWhileCancelIsEnabled)
{
    CWnd* cancel = dialog->GetDlgItem(IDCANCEL);
    cancel->EnableWindow(FALSE);
    Focus(kCheck);
    // With Cancel disabled, Escape must record nothing and leave the dialog up.
    Press(kCheck, Qt::Key_Escape);
    EXPECT_TRUE(dialog->commands.empty());
    EXPECT_TRUE(window->isVisible());

    cancel->EnableWindow(TRUE);
    Press(kCheck, Qt::Key_Escape);
    EXPECT_EQ(dialog->commands, (Commands{{IDCANCEL, BN_CLICKED}}));
    EXPECT_FALSE(window->isVisible()) << "Cancel ends the dialog";
}

TEST_F(QtKeyboardTest, SpaceTogglesTheFocusedBox)
{
    Focus(kCheck);
    Press(kCheck, Qt::Key_Space);
    EXPECT_EQ(dialog->Item(kCheck)->check, BST_CHECKED);
    Press(kCheck, Qt::Key_Space);
    EXPECT_EQ(dialog->Item(kCheck)->check, BST_UNCHECKED);
    // Each Space toggles the box and records its own click.
    EXPECT_EQ(dialog->commands, (Commands{{kCheck, BN_CLICKED}, {kCheck, BN_CLICKED}}));
}

TEST_F(QtKeyboardTest, ArrowKeysMoveWithinTheRadioGroupAndSelect)
{
    struct Step
    {
        int from;
        Qt::Key key;
        int to;
    };
    // The group has two buttons; moving past either end comes round to the other.
    for (const Step& step : {Step{kRadioX, Qt::Key_Down, kRadioY}, Step{kRadioY, Qt::Key_Down, kRadioX},
                             Step{kRadioX, Qt::Key_Up, kRadioY}, Step{kRadioY, Qt::Key_Left, kRadioX},
                             Step{kRadioX, Qt::Key_Right, kRadioY}})
    {
        Press(step.from, step.key);
        EXPECT_EQ(dialog->Item(step.to)->check, BST_CHECKED) << step.from << " " << step.key;
        EXPECT_EQ(dialog->Item(step.from)->check, BST_UNCHECKED) << step.from << " " << step.key;
        EXPECT_EQ(FocusId(), step.to);
    }
}

TEST_F(QtKeyboardTest, TabFollowsTheTemplateOrderAndEntersARadioGroupAtItsMark)
{
    // The window must be active for Tab to move focus between its widgets.
    ASSERT_TRUE(Activate(*window));
    // Starts at the list and presses Tab eight times, giving nine ids; with eight tab stops the
    // last one wraps back to the list.
    const auto tabOrder = [&]
    {
        Focus(kCombo);
        std::vector<int> order{FocusId()};
        for (int i = 0; i < 8; ++i)
        {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.push_back(FocusId());
        }
        return order;
    };
    // The radio group is entered at X, the button that holds the mark.
    EXPECT_EQ(tabOrder(), (std::vector<int>{kCombo, kCheck, kRadioX, kLink, kIconButton, kApply, IDOK,
                                            IDCANCEL, kCombo}));

    // Moving the mark to Y and disabling the link: Tab must enter the group at Y and skip the
    // link; with one stop fewer, the wrap comes a step earlier.
    dialog->SendDlgItemMessage(kRadioY, BM_SETCHECK, BST_CHECKED);
    dialog->SendDlgItemMessage(kRadioX, BM_SETCHECK, BST_UNCHECKED);
    CWnd::FromHandle(dialog->Item(kLink))->EnableWindow(FALSE);
    EXPECT_EQ(tabOrder(), (std::vector<int>{kCombo, kCheck, kRadioY, kIconButton, kApply, IDOK, IDCANCEL,
                                            kCombo, kCheck}));
}

TEST_F(QtKeyboardTest, AltDownOpensTheDropDownListAndAPickIsReported)
{
    auto* combo = qobject_cast<QComboBox*>(Item(kCombo));
    ASSERT_NE(combo, nullptr);
    Focus(kCombo);
    // Alt+Down only opens the list; the single CBN_SELCHANGE expected below comes from the pick,
    // not from opening.
    Press(kCombo, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(combo->view()->isVisible()) << "Alt+Down opens the list";

    // Down then Return inside the open list picks entry 1 and closes the list.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    PumpWaitingMessages();
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(dialog->Item(kCombo)->selection, 1);
    EXPECT_EQ(dialog->commands, (Commands{{kCombo, CBN_SELCHANGE}}));
}

TEST_F(QtKeyboardTest, MnemonicsPressButtonsAndLeadFromALabelToItsControl)
{
    ASSERT_TRUE(Activate(*window));
    // Each Alt key must reach the control whose mnemonic it is; RunUntil waits because the
    // shortcut may arrive only after events are processed.
    QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(RunUntil([&] { return dialog->Item(kCheck)->check == BST_CHECKED; }));
    QTest::keyClick(window, Qt::Key_Y, Qt::AltModifier);
    EXPECT_TRUE(RunUntil([&] { return dialog->Item(kRadioY)->check == BST_CHECKED; }));
    QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(RunUntil([&] { return !dialog->commands.empty() && dialog->commands.back().id == kApply; }));
    // Alt+N belongs to the label, which hands focus to its buddy, the list.
    QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(RunUntil([&] { return FocusId() == kCombo; }));
}

TEST_F(QtKeyboardTest, TheCloseButtonFollowsTheSystemMenusClose)
{
    // Greying Close in the system menu must remove the title bar's close button and make close()
    // refuse without a command.
    dialog->GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->close());
    PumpWaitingMessages();
    EXPECT_TRUE(dialog->commands.empty());
    EXPECT_TRUE(window->isVisible());

    dialog->GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Qt hides a widget whose window flags change, so the backend must keep the window on screen.
    EXPECT_TRUE(window->isVisible()) << "changing the frame keeps the window on screen";
    window->close();
    PumpWaitingMessages();
    // A close through the title bar reaches the model as a click on Cancel and ends the dialog.
    EXPECT_EQ(dialog->commands, (Commands{{IDCANCEL, BN_CLICKED}}));
    EXPECT_FALSE(window->isVisible());
}
} // namespace
} // namespace qttest
