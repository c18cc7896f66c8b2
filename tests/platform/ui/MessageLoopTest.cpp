// The message loop: sent messages are handled at once, posted ones in order when the loop runs,
// waiting messages before timers; modal runs end with EndDialog and restore their owner.
#include "platform/ui/UserInput.h"
#include "platform/ui/WindowTree.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace uitest
{
namespace
{
using uitest::PrintTo;

// Checks the headless message loop and modal runs. RecordingDialog logs each kRecord wParam, and
// each timer as its negated id, into one list. It can post a follow-up message from inside a
// handler, and it ends its run on kEnd or on kEndTimer. It saves label 50 into savedText through
// the exchange. The cases show that sent messages skip the queue, posted ones keep their order,
// waiting messages beat due timers, and OK and Cancel end a run. Runs that can never end or pass
// the time limit throw HeadlessStop and leave no window.
constexpr UINT kRecord = WM_USER + 200;
constexpr UINT kEnd = WM_USER + 201;
constexpr int kOwnerButton = 10;
constexpr UINT_PTR kPeriodicTimer = 9; // keeps running
constexpr UINT_PTR kEndTimer = 99;     // ends the dialog with IDOK

class RecordingDialog : public CDialogEx
{
  public:
    std::vector<int> received;
    CString savedText;
    CString editedText;

    LRESULT OnRecord(WPARAM wParam, LPARAM lParam)
    {
        received.push_back(static_cast<int>(wParam));
        if (lParam != 0) // asks for a follow-up message while this one is handled
            PostMessageW(m_hWnd, kRecord, static_cast<WPARAM>(lParam), 0);
        // Returning ten times wParam lets a send show the handler's result; sending 2 gives 20.
        return static_cast<LRESULT>(wParam) * 10;
    }
    LRESULT OnEnd(WPARAM wParam, LPARAM)
    {
        EndDialog(static_cast<int>(wParam));
        return 0;
    }
    // Timers are logged negated so they can be told apart from kRecord values in the same list.
    // Every timer except kPeriodicTimer is killed after its first tick.
    void OnTimer(UINT_PTR id)
    {
        received.push_back(-static_cast<int>(id));
        if (id != kPeriodicTimer)
            KillTimer(id);
        if (id == kEndTimer)
            EndDialog(IDOK);
    }
    // Saves label 50 only when UpdateData(TRUE) runs, as it does when OK ends the run.
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 50, savedText); }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(CDialogEx::GetMessageMap(),
                                    {
                                        msgmap::Message(kRecord, &RecordingDialog::OnRecord),
                                        msgmap::Message(kEnd, &RecordingDialog::OnEnd),
                                        msgmap::Timer(&RecordingDialog::OnTimer),
                                    });
        return &map;
    }
};

// Ends its modal run from OnInitDialog, as a dialog does that has its work done before it shows.
class EndsInInitDialog : public CDialogEx
{
  public:
    std::vector<BOOL> showCalls;

    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        // Ending before the dialog is shown makes DoModal return IDRETRY without running a loop.
        EndDialog(IDRETRY);
        return TRUE;
    }
    void OnShowWindow(BOOL show, UINT status)
    {
        CDialogEx::OnShowWindow(show, status);
        showCalls.push_back(show);
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(CDialogEx::GetMessageMap(),
                                    {msgmap::ShowWindow(&EndsInInitDialog::OnShowWindow)});
        return &map;
    }
};

DialogTemplate EditableTemplate()
{
    return PopupTemplate({PushButton(IDOK), PushButton(IDCANCEL), Label(50, L"initial")});
}

using MessageLoopTest = HeadlessTest;

TEST_F(MessageLoopTest, SendIsHandledAtOnceAndPostedMessagesFollowInOrder)
{
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(PopupTemplate({})));

    PostMessageW(dialog.m_hWnd, kRecord, 1, 0);
    EXPECT_EQ(dialog.SendMessage(kRecord, 2), 20);
    PostMessageW(dialog.m_hWnd, kRecord, 3, 5); // its handler posts 5 behind 4
    PostMessageW(dialog.m_hWnd, kRecord, 4, 0);
    // Until the loop runs, only the sent message has been handled.
    EXPECT_THAT(dialog.received, ::testing::ElementsAre(2));

    driver.RunUntilIdle();
    // The posted 1, 3 and 4 follow the sent 2 in posting order, and the 5 that the handler for 3
    // posted comes last.
    EXPECT_THAT(dialog.received, ::testing::ElementsAre(2, 1, 3, 4, 5));
}

TEST_F(MessageLoopTest, WaitingMessagesComeBeforeADueTimer)
{
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(PopupTemplate({})));
    dialog.SetTimer(7, 100);
    // The timer is due once time reaches 100 ms, yet the message posted afterwards is still
    // handled first.
    ui.AdvanceTo(ui.NowMs() + 100);
    PostMessageW(dialog.m_hWnd, kRecord, 1, 0);

    driver.RunUntilIdle();
    EXPECT_THAT(dialog.received, ::testing::ElementsAre(1, -7));
}

TEST_F(MessageLoopTest, PeekAndDispatchEmptyTheQueueWithoutWaiting)
{
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(PopupTemplate({})));
    dialog.SetTimer(8, 1000);
    PostMessageW(dialog.m_hWnd, kRecord, 1, 0);
    PostMessageW(dialog.m_hWnd, kRecord, 2, 0);

    MSG msg;
    // PeekMessage does not wait, so virtual time never moves and the 1000 ms timer never fires.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    EXPECT_THAT(dialog.received, ::testing::ElementsAre(1, 2)); // the timer is not due yet
    EXPECT_EQ(ui.NowMs(), 0u);
}

struct ModalEnding
{
    const char* name;
    int button;
    INT_PTR result;
    const wchar_t* savedText; // OK saves the controls into the members, Cancel does not
};

class ModalEndingTest : public HeadlessTest, public ::testing::WithParamInterface<ModalEnding>
{
};

TEST_P(ModalEndingTest, DefaultButtonsEndTheModalRun)
{
    RecordingDialog dialog;
    dialog.InitModalIndirect(EditableTemplate());
    const INT_PTR result =
        driver.RunModal(dialog,
                        [&]
                        {
                            CWnd::FromHandle(driver.FindControl(50))->SetWindowText(L"edited");
                            EXPECT_TRUE(driver.Click(driver.FindControl(GetParam().button)));
                        });
    EXPECT_EQ(result, GetParam().result);
    // Cancel skips the save, so savedText keeps its empty initial value.
    EXPECT_EQ(dialog.savedText, GetParam().savedText);
    // The window is gone once the modal run has returned.
    EXPECT_FALSE(IsWindow(dialog.m_hWnd));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ModalEndingTest,
                         ::testing::Values(ModalEnding{"Ok", IDOK, IDOK, L"edited"},
                                           ModalEnding{"Cancel", IDCANCEL, IDCANCEL, L""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageLoopTest, EndDialogFromAPostedMessageReturnsItsValue)
{
    RecordingDialog dialog;
    dialog.InitModalIndirect(EditableTemplate());
    // The 42 passes through EndDialog into RunModal's result.
    EXPECT_EQ(driver.RunModal(dialog, [&] { PostMessageW(dialog.m_hWnd, kEnd, 42, 0); }), 42);
}

TEST_F(MessageLoopTest, ADialogThatEndsDuringItsInitialisationIsNeverShown)
{
    RecordingDialog owner;
    ASSERT_TRUE(owner.CreateIndirect(MakeTemplate(WS_POPUP | WS_VISIBLE, {PushButton(kOwnerButton)})));
    EndsInInitDialog dialog;
    dialog.InitModalIndirect(MakeTemplate(WS_POPUP | WS_VISIBLE | WS_CAPTION, {PushButton(IDOK)}), &owner);

    EXPECT_EQ(dialog.DoModal(), IDRETRY); // no loop ran: it would have stopped the test
    EXPECT_THAT(dialog.showCalls, ::testing::IsEmpty());
    EXPECT_FALSE(IsWindow(dialog.m_hWnd));
    // The owner is enabled again even though no loop ran.
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(MessageLoopTest, MissingTemplateFailsTheModalRunWithoutAWindow)
{
    CDialogEx dialog(4242);
    // A template that cannot be found makes DoModal return -1.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(LiveWindowCount(), 0u);
}

TEST_F(MessageLoopTest, OwnerTakesNoInputDuringTheModalRunAndAgainAfterIt)
{
    RecordingDialog owner;
    ASSERT_TRUE(owner.CreateIndirect(MakeTemplate(WS_POPUP | WS_VISIBLE, {PushButton(kOwnerButton)})));
    HWND ownerButton = driver.FindControl(kOwnerButton);
    ASSERT_TRUE(CanTakeInput(ownerButton));

    RecordingDialog modal;
    modal.InitModalIndirect(EditableTemplate(), &owner);
    driver.RunModal(modal,
                    [&]
                    {
                        EXPECT_FALSE(owner.IsWindowEnabled());
                        // The owner is disabled during the run, so its button refuses the click.
                        EXPECT_FALSE(driver.Click(ownerButton));
                        driver.Click(driver.FindControl(modal.m_hWnd, IDCANCEL));
                    });
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_TRUE(driver.Click(ownerButton));
}

TEST_F(MessageLoopTest, TimersOfTheOuterDialogFireInsideANestedModalRun)
{
    RecordingDialog outer;
    outer.InitModalIndirect(EditableTemplate());
    RecordingDialog inner;
    inner.InitModalIndirect(EditableTemplate(), &outer);
    std::vector<int> outerTicksDuringInner;

    driver.RunModal(outer,
                    [&]
                    {
                        outer.SetTimer(kPeriodicTimer, 1000);
                        // The inner run ends at 2500 ms through kEndTimer; meanwhile the outer
                        // timer ticks at 1000 and 2000 ms, which gives -9 twice.
                        EXPECT_EQ(driver.RunModal(inner, [&] { inner.SetTimer(kEndTimer, 2500); }), IDOK);
                        outerTicksDuringInner = outer.received;
                        outer.EndDialog(IDOK);
                    });
    // The inner run's own loop let virtual time pass up to its end.
    EXPECT_THAT(outerTicksDuringInner, ::testing::ElementsAre(-9, -9));
    EXPECT_EQ(ui.NowMs(), 2500u);
}

TEST_F(MessageLoopTest, AModalRunThatCanNeverEndStopsTheTestInsteadOfHanging)
{
    RecordingDialog dialog;
    dialog.InitModalIndirect(EditableTemplate());
    // Nothing is scheduled that could end the run, so DoModal throws instead of waiting, and its
    // window is destroyed.
    EXPECT_THROW(dialog.DoModal(), HeadlessStop);
    EXPECT_EQ(LiveWindowCount(), 0u);
}

TEST_F(MessageLoopTest, AModalRunPastTheTimeLimitStops)
{
    RecordingDialog dialog;
    dialog.InitModalIndirect(EditableTemplate());
    try
    {
        // The periodic timer always leaves the loop something to do, so the run ends only at the
        // time limit.
        driver.RunModal(dialog, [&] { dialog.SetTimer(kPeriodicTimer, 1000); });
        ADD_FAILURE() << "the run did not stop";
    }
    catch (const HeadlessStop& stop)
    {
        EXPECT_THAT(stop.what(), ::testing::HasSubstr("time limit"));
    }
    EXPECT_EQ(LiveWindowCount(), 0u);
}
} // namespace
} // namespace uitest
