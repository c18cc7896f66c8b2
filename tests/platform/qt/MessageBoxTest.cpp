// Message boxes are real modal boxes with the icon and buttons of their style, owned by their
// window, with the platform's keyboard defaults; the model's loop goes on (timers fire) until the
// user answers. A single-shot timer plays the user: it finds the open box and answers it.
#include "platform/ui/UserInput.h"
#include "tests/platform/qt/ControlDialog.h"
#include "tests/platform/qt/QtTestSupport.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace qttest
{
namespace
{
using Buttons = std::vector<QMessageBox::StandardButton>;

// One row per message-box style: the flags passed to MessageBox, the standard buttons it must show
// with the default first, its icon, and the answers that Return and Escape must give.
struct StyleCase
{
    const char* name;
    UINT style;
    Buttons buttons;
    QMessageBox::Icon icon;
    int enterAnswer;
    int escapeAnswer;
};

// Lets gtest name each parameterised case by `name` in test names and failure output.
void PrintTo(const StyleCase& c, std::ostream* out)
{
    *out << c.name;
}

// What the user saw of the box.
struct Seen
{
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Buttons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWindow* transientParent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    // Starts true and the next field starts false, so a box that never opened fails both checks
    // instead of passing on the defaults.
    bool ownerTookInput = true;
    bool ownerDrawnEnabled = false;
};

// Returns the first visible message box among the top-level widgets, or null when none is shown;
// the tests use null to check that an answered box has gone.
QMessageBox* OpenBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

class QtMessageBoxTest : public QtWindowTest, public ::testing::WithParamInterface<StyleCase>
{
  public:
    void SetUp() override
    {
        // ASSERT stops SetUp, and so the test, when the English library cannot be loaded.
        ASSERT_NE(LoadLibraryW(kEnglish.path), nullptr);
        dialog = std::make_unique<ControlDialog>();
        PumpWaitingMessages();
    }

    // Shows a box of `style` owned by the dialog; `user` answers it.
    int Ask(UINT style, std::function<void(QMessageBox&)> user)
    {
        // A zero-delay single shot runs only once the event loop turns, which first happens inside
        // the modal loop of MessageBox below, so the box is already open when the lambda looks for
        // it.
        QTimer::singleShot(0,
                           [this, user]
                           {
                               QMessageBox* box = OpenBox();
                               ASSERT_NE(box, nullptr);
                               seen.text = box->text();
                               seen.caption = box->windowTitle();
                               seen.icon = box->icon();
                               for (QAbstractButton* button : box->buttons())
                                   seen.buttons.push_back(box->standardButton(button));
                               // Sorted so the comparison ignores the order in which the box lays
                               // out its buttons; the test sorts its expected list the same way.
                               std::sort(seen.buttons.begin(), seen.buttons.end());
                               seen.defaultButton = box->standardButton(box->defaultButton());
                               seen.transientParent = box->windowHandle()->transientParent();
                               seen.modality = box->windowModality();
                               // Taken while the box is open: the owner's Apply item must refuse
                               // input, yet its widget must still be drawn enabled, so modality
                               // blocks the owner without greying it out.
                               seen.ownerTookInput = CanTakeInput(dialog->Item(kApply));
                               seen.ownerDrawnEnabled = Widget(dialog->Item(kApply))->isEnabled();
                               user(*box);
                           });
        // Blocks in the box's own loop until `user` has answered, then returns the answer code.
        return dialog->MessageBox(L"Switch the controller now?", L"Confirmation", style);
    }

    std::unique_ptr<ControlDialog> dialog;
    Seen seen;
};

TEST_P(QtMessageBoxTest, ShowsTheIconAndButtonsOfItsStyleOwnedByItsWindow)
{
    const StyleCase& c = GetParam();
    Ask(c.style, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(seen.text, QStringLiteral("Switch the controller now?"));
    EXPECT_EQ(seen.caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(seen.icon, c.icon);
    Buttons expected = c.buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen.buttons, expected);
    // The first button listed in the style row is the one that must be the default.
    EXPECT_EQ(seen.defaultButton, c.buttons.front());
    EXPECT_EQ(seen.transientParent, Widget(dialog->m_hWnd)->windowHandle());
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_FALSE(seen.ownerTookInput);
    EXPECT_TRUE(seen.ownerDrawnEnabled);
    // Checked after MessageBox has returned, when the box is closed and the owner must take input
    // again.
    EXPECT_TRUE(CanTakeInput(dialog->Item(kApply))) << "the owner takes input again";
    EXPECT_EQ(OpenBox(), nullptr) << "the box is gone";
}

TEST_P(QtMessageBoxTest, EnterEscapeAndEachButtonGiveTheirAnswer)
{
    const StyleCase& c = GetParam();
    EXPECT_EQ(Ask(c.style, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }), c.enterAnswer);
    EXPECT_EQ(Ask(c.style, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }), c.escapeAnswer);
    for (QMessageBox::StandardButton button : c.buttons)
    {
        // Clicks each standard button directly; MessageBoxAnswer gives the code that button must
        // return, e.g. Retry gives IDRETRY.
        const int answer = Ask(c.style, [button](QMessageBox& box) { box.button(button)->click(); });
        EXPECT_EQ(answer, MessageBoxAnswer(button)) << button;
    }
}

TEST_P(QtMessageBoxTest, ClosingTheBoxByItsFrameIsEscape)
{
    // close() stands for the frame's close button and must give the Escape answer, which for the
    // Ok-only styles is IDOK.
    EXPECT_EQ(Ask(GetParam().style, [](QMessageBox& box) { box.close(); }), GetParam().escapeAnswer);
}

const StyleCase kStyles[] = {
    {"ErrorOk", MB_OK | MB_ICONEXCLAMATION, {QMessageBox::Ok}, QMessageBox::Warning, IDOK, IDOK},
    {"NoticeOk", MB_OK | MB_ICONINFORMATION, {QMessageBox::Ok}, QMessageBox::Information, IDOK, IDOK},
    {"QuestionYesNo",
     MB_YESNO | MB_ICONEXCLAMATION,
     {QMessageBox::Yes, QMessageBox::No},
     QMessageBox::Warning,
     IDYES,
     IDNO},
    {"InformationYesNo",
     MB_YESNO | MB_ICONINFORMATION,
     {QMessageBox::Yes, QMessageBox::No},
     QMessageBox::Information,
     IDYES,
     IDNO},
    {"ConfirmationOkCancel",
     MB_OKCANCEL | MB_ICONINFORMATION,
     {QMessageBox::Ok, QMessageBox::Cancel},
     QMessageBox::Information,
     IDOK,
     IDCANCEL},
    {"RetryCancel",
     MB_RETRYCANCEL | MB_ICONEXCLAMATION,
     {QMessageBox::Retry, QMessageBox::Cancel},
     QMessageBox::Warning,
     IDRETRY,
     IDCANCEL},
};

// Names each instance after the row's `name`, e.g.
// Styles/QtMessageBoxTest.ShowsTheIconAndButtonsOfItsStyleOwnedByItsWindow/RetryCancel.
INSTANTIATE_TEST_SUITE_P(Styles, QtMessageBoxTest, ::testing::ValuesIn(kStyles),
                         [](const auto& info) { return std::string(info.param.name); });

// A separate fixture name so the loop test runs once, not once per style, while it reuses the
// dialog made in SetUp.
class QtMessageBoxLoopTest : public QtMessageBoxTest
{
};

// A timer that the tool's code left running keeps firing while the box waits for its answer.
TEST_F(QtMessageBoxLoopTest, TimersKeepFiringWhileABoxIsOpen)
{
    // Timer id 5 on the dialog, every 20 ms; the dialog counts its ticks in timerTicks.
    dialog->SetTimer(5, 20);
    QTimer user;
    QObject::connect(&user, &QTimer::timeout,
                     [this]
                     {
                         // The user timer checks every 10 ms but answers only after three dialog
                         // ticks, so the box is answered only if the dialog's timer kept firing
                         // during the modal loop.
                         if (dialog->timerTicks >= 3)
                             if (QMessageBox* box = OpenBox())
                                 box->button(QMessageBox::Ok)->click();
                     });
    user.start(10);
    EXPECT_EQ(dialog->MessageBox(L"Waiting", L"Notice", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_GE(dialog->timerTicks, 3);
    // Stops the dialog's timer so it does not tick after the test.
    dialog->KillTimer(5);
}

} // namespace
} // namespace qttest
