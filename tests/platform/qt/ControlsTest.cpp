// Every control kind on real widgets: what the user does on a widget reaches the model as the
// message a user's action makes, and what the tool's code changes in the model reaches the widget.
#include "platform/qt/AnimationWidget.h"
#include "platform/qt/WidgetFactory.h"
#include "platform/ui/WindowTree.h"
#include "tests/platform/qt/ControlDialog.h"
#include "tests/platform/qt/QtTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace qttest
{
namespace
{
// Fixture that builds a ControlDialog on the English library, with program starts routed into
// `started`. Each test begins with an empty command list, so it sees only the commands its own
// action caused.
class QtControlsTest : public QtWindowTest
{
  public:
    void SetUp() override
    {
        // ASSERT_NE ends SetUp on failure, so the fixture never builds a dialog when the library
        // did not load.
        ASSERT_NE(LoadLibraryW(kEnglish.path), nullptr);
        // Installed before the dialog exists, so every start the backend asks for, a link's opener
        // included, is recorded in order and reported back as successful.
        ui.SetProgramStarter(
            [this](const OpenerCommand& command)
            {
                started.push_back(command);
                return true;
            });
        dialog = std::make_unique<ControlDialog>();
        // Pumping lets messages queued while the dialog was built run now; the clear that follows
        // drops the commands they produced.
        PumpWaitingMessages();
        dialog->commands.clear();
    }

    // Widget lookups go through the model's window for the id, so a test reaches the same control
    // the model addresses.
    QWidget* Item(int id) const { return Widget(dialog->Item(id)); }
    template <class W> W* ItemAs(int id) const { return WidgetAs<W>(dialog->Item(id)); }
    // Reads the model's check state; tests compare it with the widget's isChecked to see that both
    // sides agree.
    int Check(int id) const { return dialog->Item(id)->check; }

    std::unique_ptr<ControlDialog> dialog;
    // Every command handed to the program starter, in the order received.
    std::vector<OpenerCommand> started;
};

// One user action on a real widget, the single command the model must record for it, and any
// further checks of model and widget state.
struct InputCase
{
    const char* name;
    std::function<void(QtControlsTest&)> act;
    // Compared as a one-element vector, so a missing or duplicated command fails the case.
    ControlDialog::Command expected;
    // Runs after the command check; an empty lambda means the command is all the case asks for.
    std::function<void(QtControlsTest&)> verify;
};
// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const InputCase& c, std::ostream* out)
{
    *out << c.name;
}

class QtUserInputTest : public QtControlsTest, public ::testing::WithParamInterface<InputCase>
{
};

TEST_P(QtUserInputTest, ReachesTheModelAsTheMessageOfTheAction)
{
    GetParam().act(*this);
    // Lets queued messages the action posted reach the model before the command list is compared.
    PumpWaitingMessages();
    EXPECT_EQ(dialog->commands, std::vector<ControlDialog::Command>{GetParam().expected});
    GetParam().verify(*this);
}

// The manual link's target went to the desktop's opener, as one argument.
void ExpectManualOpened(QtControlsTest& t)
{
    // ASSERT rather than EXPECT, so a missing start ends the check before started[0] is read.
    ASSERT_EQ(t.started.size(), 1u);
    EXPECT_EQ(t.started[0].program, QStringLiteral("xdg-open"));
    // The expected argument comes from DesktopOpenerCommand itself, so this checks that the link's
    // target reaches the opener through that conversion, as one argument.
    EXPECT_EQ(t.started[0].arguments, QStringList{DesktopOpenerCommand(kManualUrl).arguments});
}

const InputCase kInputCases[] = {
    {"PushButton",
     [](QtControlsTest& t) { QTest::mouseClick(t.Item(kApply), Qt::LeftButton); },
     {kApply, BN_CLICKED},
     [](QtControlsTest&) {}},
    {"CheckBoxTicksInTheModelAndOnScreen",
     [](QtControlsTest& t) { ClickMark(t.Item(kCheck)); },
     {kCheck, BN_CLICKED},
     [](QtControlsTest& t)
     {
         // The tick must show in the model and on the widget alike.
         EXPECT_EQ(t.Check(kCheck), BST_CHECKED);
         EXPECT_TRUE(t.ItemAs<QCheckBox>(kCheck)->isChecked());
     }},
    {"RadioButtonTakesTheGroupsMark",
     [](QtControlsTest& t) { ClickMark(t.Item(kRadioY)); },
     {kRadioY, BN_CLICKED},
     [](QtControlsTest& t)
     {
         // Clicking Y must take the mark from X on both sides, since the two buttons form one
         // group.
         EXPECT_EQ(t.Check(kRadioX), BST_UNCHECKED);
         EXPECT_EQ(t.Check(kRadioY), BST_CHECKED);
         EXPECT_FALSE(t.ItemAs<QRadioButton>(kRadioX)->isChecked());
         EXPECT_TRUE(t.ItemAs<QRadioButton>(kRadioY)->isChecked());
     }},
    {"ListEntryChosenByKey",
     [](QtControlsTest& t) { QTest::keyClick(t.Item(kCombo), Qt::Key_Down); },
     {kCombo, CBN_SELCHANGE},
     [](QtControlsTest& t)
     {
         // One Down key moves the selection to index 1; the model's selection and the widget's
         // currentIndex must agree.
         EXPECT_EQ(t.dialog->Item(kCombo)->selection, 1);
         EXPECT_EQ(t.ItemAs<QComboBox>(kCombo)->currentIndex(), 1);
     }},
    {"LinkOpensItsTargetByArgumentVector",
     [](QtControlsTest& t) { QTest::mouseClick(t.Item(kLink), Qt::LeftButton); },
     {kLink, BN_CLICKED},
     ExpectManualOpened},
    {"EnterOnTheLinkOpensItsTargetAsAClickDoes",
     [](QtControlsTest& t) { QTest::keyClick(t.Item(kLink), Qt::Key_Return); },
     {kLink, BN_CLICKED},
     ExpectManualOpened},
    {"IconButton",
     [](QtControlsTest& t) { QTest::mouseClick(t.Item(kIconButton), Qt::LeftButton); },
     {kIconButton, BN_CLICKED},
     [](QtControlsTest&) {}},
};

// Each case's name becomes the test name, so names keep to letters only, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Controls, QtUserInputTest, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtControlsTest, AControlThatTakesNoInputIgnoresTheUser)
{
    // Disabled through the model, not the widget; the isEnabled check further down shows the
    // change reached the widget.
    CWnd::FromHandle(dialog->Item(kCheck))->EnableWindow(FALSE);
    // The click on a disabled box must leave it unchecked and record nothing.
    ClickMark(Item(kCheck));
    // The dialog itself is disabled while a box or a modal dialog is up: its controls take no
    // input then, but are not drawn disabled.
    dialog->EnableWindow(FALSE);
    // Both a click and Space on Apply while the whole dialog is disabled; neither may produce a
    // command.
    QTest::mouseClick(Item(kApply), Qt::LeftButton);
    QTest::keyClick(Item(kApply), Qt::Key_Space);
    PumpWaitingMessages();

    EXPECT_TRUE(dialog->commands.empty());
    EXPECT_EQ(Check(kCheck), BST_UNCHECKED);
    EXPECT_FALSE(Item(kCheck)->isEnabled());
    // Apply itself stays enabled: only the dialog was disabled, and its controls keep their
    // enabled look.
    EXPECT_TRUE(Item(kApply)->isEnabled());
}

// A change the tool's code makes through the model, and checks that the widget now shows it.
struct ChangeCase
{
    const char* name;
    std::function<void(ControlDialog&)> change;
    std::function<void(QtControlsTest&)> verify;
};
void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class QtModelChangeTest : public QtControlsTest, public ::testing::WithParamInterface<ChangeCase>
{
};

// No pumping between change and verify, so each change must be on the widget at once, not after
// queued messages run.
TEST_P(QtModelChangeTest, ReachesTheWidget)
{
    GetParam().change(*dialog);
    GetParam().verify(*this);
}

// Wraps a control's handle as a CWnd so cases can use MFC-style calls on it.
CWnd& Ctl(ControlDialog& d, int id)
{
    return *CWnd::FromHandle(d.Item(id));
}

const ChangeCase kChangeCases[] = {
    {"Text",
     [](ControlDialog& d)
     {
         Ctl(d, kApply).SetWindowText(L"&Use");
         // "&&" is passed through unchanged; the label is expected to hold the same text and draw
         // it as one "&".
         Ctl(d, kLabel).SetWindowText(L"&Port && name:");
         d.SetWindowText(L"New caption");
     },
     [](QtControlsTest& t)
     {
         EXPECT_EQ(t.ItemAs<QPushButton>(kApply)->text(), QStringLiteral("&Use"));
         // The label's mnemonic leads to the list after it; the label draws "&&" as one "&".
         auto* label = t.ItemAs<QLabel>(kLabel);
         EXPECT_EQ(label->text(), QStringLiteral("&Port && name:"));
         // The label's buddy is the list control, so its mnemonic moves focus there.
         EXPECT_EQ(label->buddy(), t.Item(kCombo));
         // The dialog's own text becomes its window's title.
         EXPECT_EQ(t.Widget(t.dialog->m_hWnd)->windowTitle(), QStringLiteral("New caption"));
     }},
    {"ShowAndHide", [](ControlDialog& d) { Ctl(d, kCheck).ShowWindow(SW_HIDE); },
     [](QtControlsTest& t)
     {
         EXPECT_FALSE(t.Item(kCheck)->isVisible());
         // Shows the control again, so both directions of the change are checked.
         Ctl(*t.dialog, kCheck).ShowWindow(SW_SHOW);
         EXPECT_TRUE(t.Item(kCheck)->isVisible());
     }},
    {"Enable", [](ControlDialog& d) { Ctl(d, kApply).EnableWindow(FALSE); },
     [](QtControlsTest& t)
     {
         EXPECT_FALSE(t.Item(kApply)->isEnabled());
         Ctl(*t.dialog, kApply).EnableWindow(TRUE);
         EXPECT_TRUE(t.Item(kApply)->isEnabled());
     }},
    {"Check",
     [](ControlDialog& d)
     {
         // Each radio button is set explicitly; the case does not rely on the group clearing X
         // when Y is set through the model.
         d.SendDlgItemMessage(kCheck, BM_SETCHECK, BST_CHECKED);
         d.SendDlgItemMessage(kRadioX, BM_SETCHECK, BST_UNCHECKED);
         d.SendDlgItemMessage(kRadioY, BM_SETCHECK, BST_CHECKED);
     },
     [](QtControlsTest& t)
     {
         EXPECT_TRUE(t.ItemAs<QCheckBox>(kCheck)->isChecked());
         EXPECT_FALSE(t.ItemAs<QRadioButton>(kRadioX)->isChecked());
         EXPECT_TRUE(t.ItemAs<QRadioButton>(kRadioY)->isChecked());
     }},
    {"ListEntriesAndSelection",
     [](ControlDialog& d)
     {
         // The count check below expects 4, so the list held three entries before and the new one
         // lands at index 3, which CB_SETCURSEL then selects.
         d.SendDlgItemMessage(kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Fourth entry"));
         d.SendDlgItemMessage(kCombo, CB_SETCURSEL, 3);
     },
     [](QtControlsTest& t)
     {
         auto* combo = t.ItemAs<QComboBox>(kCombo);
         EXPECT_EQ(combo->count(), 4);
         EXPECT_EQ(combo->currentText(), QStringLiteral("Fourth entry"));
         // After CB_RESETCONTENT the widget must be empty with no current entry, which QComboBox
         // reports as index -1.
         t.dialog->SendDlgItemMessage(kCombo, CB_RESETCONTENT);
         EXPECT_EQ(combo->count(), 0);
         EXPECT_EQ(combo->currentIndex(), -1);
     }},
    {"Position", [](ControlDialog& d) { Ctl(d, kApply).MoveWindow(10, 20, 80, 30); },
     [](QtControlsTest& t) { EXPECT_EQ(t.Item(kApply)->geometry(), QRect(10, 20, 80, 30)); }},
    {"ProgressPosition", [](ControlDialog& d) { d.SendDlgItemMessage(kProgress, PBM_SETPOS, 40); },
     [](QtControlsTest& t) { EXPECT_EQ(t.ItemAs<QProgressBar>(kProgress)->value(), 40); }},
    {"ImageOfAButtonAndToolTip", [](ControlDialog&) {},
     [](QtControlsTest& t)
     {
         auto* button = t.ItemAs<QPushButton>(kIconButton);
         EXPECT_FALSE(button->icon().isNull());
         EXPECT_EQ(button->iconSize(), QSize(16, 16));
         EXPECT_EQ(button->toolTip(), QString::fromWCharArray(kRefreshTip));
     }},
    {"WindowIcon", [](ControlDialog& d) { d.SetIcon(LoadIconW(nullptr, MAKEINTRESOURCEW(8103)), TRUE); },
     [](QtControlsTest& t) { EXPECT_FALSE(t.Widget(t.dialog->m_hWnd)->windowIcon().isNull()); }},
    {"AnimationPlaysAndStops",
     [](ControlDialog& d) {
         // Play from frame 1; a -1 end frame means the clip's last frame and a -1 repeat count
         // means play without end.
         static_cast<CAnimateCtrl&>(Ctl(d, kAnimation)).Play(1, static_cast<UINT>(-1), static_cast<UINT>(-1));
     },
     [](QtControlsTest& t)
     {
         auto* animation = t.ItemAs<AnimationWidget>(kAnimation);
         EXPECT_TRUE(animation->IsRunning());
         EXPECT_EQ(animation->CurrentFrame(), 1);
         // Stop halts the timer but keeps the frame showing, here still 1, since no step happened
         // in between.
         static_cast<CAnimateCtrl&>(Ctl(*t.dialog, kAnimation)).Stop();
         EXPECT_FALSE(animation->IsRunning());
         EXPECT_EQ(animation->CurrentFrame(), 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Controls, QtModelChangeTest, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a buddy, a single "&" is dropped, "&&" shows as one "&", and a trailing "&" stays; with
// a buddy the text is returned unchanged, for the label to handle the mnemonic.
TEST(QtStaticTextTest, WithoutAControlToMoveToMnemonicMarksAreDrawnAsAStaticDrawsThem)
{
    struct Case
    {
        const wchar_t* text;
        bool hasBuddy;
        const char* shown;
    };
    for (const Case& c : {Case{L"&Name:", false, "Name:"}, Case{L"A && B", false, "A & B"},
                          Case{L"Ends with &", false, "Ends with &"}, Case{L"&Name:", true, "&Name:"}})
        EXPECT_EQ(StaticDisplayText(c.text, c.hasBuddy).toStdString(), c.shown) << c.shown;
}

// The timer steps through the frames; a clip played a number of times stops on its last frame.
TEST_F(QtControlsTest, AnimationStepsThroughTheClipsFrames)
{
    // The control is driven through the model's handle while its widget is stepped by hand, so no
    // real time passes between the checks.
    auto& control = static_cast<CAnimateCtrl&>(*CWnd::FromHandle(dialog->Item(kAnimation)));
    auto* animation = ItemAs<AnimationWidget>(kAnimation);
    const int frames = dialog->Item(kAnimation)->animation.frameCount;
    // At least three frames are needed, so the 1 to 2 range played below lies inside the clip and
    // the wrap check differs from a stop.
    ASSERT_GT(frames, 2);
    EXPECT_EQ(animation->FrameCount(), frames);
    EXPECT_EQ(animation->CurrentFrame(), 0);

    // Endless play from frame 0: frames - 1 steps reach the last frame, and one more wraps to 0;
    // with 5 frames the steps show 1, 2, 3, 4, then 0.
    control.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1));
    for (int i = 1; i < frames; ++i)
    {
        animation->Step();
        EXPECT_EQ(animation->CurrentFrame(), i);
    }
    animation->Step();
    EXPECT_EQ(animation->CurrentFrame(), 0) << "endless play starts over";

    // Frames 1 to 2, twice. Trace: the start shows 1, then steps give 2, 1, 2, and the next step
    // stays on 2 and ends play, giving {1, 2, 1, 2, 2}.
    control.Play(1, 2, 2);
    std::vector<int> shown{animation->CurrentFrame()};
    // The cap of 10 stops the loop should play never end, so the comparison fails instead of
    // hanging.
    while (animation->IsRunning() && shown.size() < 10)
    {
        animation->Step();
        shown.push_back(animation->CurrentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 1, 2, 2}));
    EXPECT_FALSE(animation->IsRunning());
}

TEST_F(QtControlsTest, AnimationRunsOnRealTime)
{
    static_cast<CAnimateCtrl*>(CWnd::FromHandle(dialog->Item(kAnimation)))
        ->Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1));
    auto* animation = ItemAs<AnimationWidget>(kAnimation);
    // No Step calls here: reaching frame 2 shows that the backend's own timer advanced the clip at
    // least twice.
    EXPECT_TRUE(RunUntil([animation] { return animation->CurrentFrame() >= 2; }));
}

TEST_F(QtControlsTest, TimersFireOnRealTime)
{
    // Timer id 3 at 20 ms; three ticks must arrive through the event loop, and KillTimer stops it
    // before teardown.
    dialog->SetTimer(3, 20);
    EXPECT_TRUE(RunUntil([this] { return dialog->timerTicks >= 3; }));
    dialog->KillTimer(3);
}
} // namespace
} // namespace qttest
