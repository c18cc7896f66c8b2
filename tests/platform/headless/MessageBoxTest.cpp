// Message boxes on the headless backend: answered from the script in order, recorded, running
// their own loop in which timers fire for the user's think time.
#include "platform/ui/WindowTree.h"
#include "tests/platform/ui/TestResources.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace uitest
{
namespace
{
using uitest::PrintTo;

constexpr int kPageId = 8601;
constexpr int kButton = 20;
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT_PTR kNestedBoxTimer = 2;

// A page that records the virtual time of each poll-timer tick and can run a callback on it; the
// nested-box timer opens a second message box from inside the loop of the first.
class BoxDialog : public CDialogEx
{
  public:
    std::vector<std::uint64_t> pollTicks;
    std::vector<int> nestedAnswers;
    std::function<void()> onPoll;
    HeadlessBackend* backend = nullptr;

    void OnTimer(UINT_PTR id)
    {
        if (id == kPollTimer)
        {
            // backend must be set before any timer fires; SetUp points it at the test's headless
            // backend.
            pollTicks.push_back(backend->NowMs());
            if (onPoll)
                onPoll();
        }
        if (id == kNestedBoxTimer)
        {
            // Killed before the inner box opens, because that box runs its own loop, where this
            // timer would fire again and open more boxes.
            KillTimer(id);
            nestedAnswers.push_back(MessageBox(L"inner", L"Inner", MB_RETRYCANCEL | MB_ICONEXCLAMATION));
        }
    }
    const MessageMap* GetMessageMap() const override
    {
        // Chains to CDialogEx's map so the base handlers stay in place; the static map is built
        // once, on the first call.
        static const MessageMap map(CDialogEx::GetMessageMap(), {msgmap::Timer(&BoxDialog::OnTimer)});
        return &map;
    }
};

class MessageBoxTest : public HeadlessTest
{
  protected:
    void SetUp() override
    {
        dialog.backend = &ui;
        DialogTemplate page = PageTemplate({PushButton(kButton)});
        ASSERT_TRUE(frame.CreateIndirect(MakeTemplate(WS_POPUP | WS_VISIBLE, {})));
        ASSERT_TRUE(dialog.CreateIndirect(page, &frame));
        // The template id is set by hand so that recorded boxes can report which page owned them.
        dialog.m_hWnd->templateId = kPageId;
        dialog.ShowWindow(SW_SHOW);
    }

    CDialogEx frame;
    BoxDialog dialog;
};

TEST_F(MessageBoxTest, BoxesAreAnsweredInScriptOrderAndRecorded)
{
    // Answers are used in order; the second names no text, so it answers whatever box comes
    // second.
    ui.AnswerNext(L"Continue?", IDYES);
    ui.AnswerNext(IDCANCEL);
    ui.AnswerNext(L"Done", IDOK);

    EXPECT_EQ(dialog.MessageBox(L"Continue?", L"Question", MB_YESNO | MB_ICONEXCLAMATION), IDYES);
    // A box owned by a control: its record gives the control's id and the template id of the page
    // the control sits on.
    EXPECT_EQ(
        dialog.GetDlgItem(kButton)->MessageBox(L"Proceed", L"Confirm", MB_OKCANCEL | MB_ICONINFORMATION),
        IDCANCEL);
    // AfxMessageBox has no owner window and takes its caption from the application name set here.
    SetApplicationName(L"Tool");
    EXPECT_EQ(AfxMessageBox(L"Done"), IDOK);

    const auto& boxes = ui.MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, L"Continue?");
    EXPECT_EQ(boxes[0].caption, L"Question");
    EXPECT_EQ(boxes[0].style, MB_YESNO | MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes[0].owner, dialog.m_hWnd);
    EXPECT_EQ(boxes[0].ownerTemplateId, kPageId);
    EXPECT_EQ(boxes[1].ownerId, kButton);
    EXPECT_EQ(boxes[1].ownerTemplateId, kPageId);
    EXPECT_EQ(boxes[2].caption, L"Tool");
    EXPECT_EQ(boxes[2].owner, nullptr);
    // scripted is set where a script entry answered the box; all three were, which leaves no
    // answer pending.
    for (const auto& box : boxes)
        EXPECT_TRUE(box.scripted);
    EXPECT_EQ(ui.PendingAnswers(), 0u);
}

TEST_F(MessageBoxTest, ABoxByStringIdTakesItsTextFromTheResources)
{
    // Registers the test resources so that kPromptTextId resolves; the script matches the box by
    // the loaded text, not by the id.
    RegisterTestResources();
    ui.AnswerNext(L"Prompt from the resources", IDOK);
    EXPECT_EQ(AfxMessageBox(kPromptTextId, MB_OK | MB_ICONEXCLAMATION), IDOK);
}

// For example, Esc gives IDNO for MB_YESNO, IDCANCEL where a Cancel button exists, and IDOK for a
// lone OK button.
struct UnexpectedBox
{
    const char* name;
    std::vector<ScriptedAnswer> script;
    UINT style;
    int answer; // what Esc would give
    const char* problem;
};

class UnexpectedBoxTest : public HeadlessTest, public ::testing::WithParamInterface<UnexpectedBox>
{
};

TEST_P(UnexpectedBoxTest, IsAnsweredAsEscWouldAndReported)
{
    for (const auto& answer : GetParam().script)
        ui.Answer(answer);
    // Each case ends with the box answered as Esc would, one problem naming the cause and the box
    // text, and the record marked as not scripted.
    EXPECT_EQ(MessageBoxW(nullptr, L"Surprise", L"Caption", GetParam().style), GetParam().answer);
    const auto problems = ui.TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], ::testing::HasSubstr(GetParam().problem));
    EXPECT_THAT(problems[0], ::testing::HasSubstr("Surprise"));
    EXPECT_FALSE(ui.MessageBoxes().at(0).scripted);
}

// OtherText scripts a different text; AnswerNotOffered scripts IDYES for a box that shows only OK.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnexpectedBoxTest,
    ::testing::Values(
        UnexpectedBox{"NoAnswerLeft", {}, MB_YESNO, IDNO, "without a scripted answer"},
        UnexpectedBox{"OtherText", {{L"Expected", IDOK, {}}}, MB_OKCANCEL, IDCANCEL, "expected \"Expected\""},
        UnexpectedBox{"AnswerNotOffered", {{{}, IDYES, {}}}, MB_OK, IDOK, "is not a button"},
        UnexpectedBox{"RetryBoxWithoutScript", {}, MB_RETRYCANCEL, IDCANCEL, "without a scripted answer"}),
    [](const auto& info) { return std::string(info.param.name); });

// stopTimerBeforeBox kills the poll timer before the box opens; ticksInsideBox is how many ticks
// are expected while the box is open.
struct ThinkTime
{
    const char* name;
    bool stopTimerBeforeBox;
    std::size_t ticksInsideBox;
};

class ThinkTimeTest : public MessageBoxTest, public ::testing::WithParamInterface<ThinkTime>
{
};

TEST_P(ThinkTimeTest, ARunningTimerFiresWhileTheUserThinksAndAStoppedOneDoesNot)
{
    ui.AnswerNext(IDYES); // answered after the default think time
    dialog.SetTimer(kPollTimer, 500);
    if (GetParam().stopTimerBeforeBox)
        dialog.KillTimer(kPollTimer);

    // The default think time is 2000 ms, so the 500 ms timer fires at 500, 1000, 1500 and 2000,
    // which is four ticks, and none when it was stopped.
    EXPECT_EQ(dialog.MessageBox(L"Go on?", L"Question", MB_YESNO), IDYES);
    EXPECT_EQ(dialog.pollTicks.size(), GetParam().ticksInsideBox);
    EXPECT_EQ(ui.MessageBoxes().at(0).answeredAtMs - ui.MessageBoxes().at(0).shownAtMs, 2000u);
}

INSTANTIATE_TEST_SUITE_P(Timers, ThinkTimeTest,
                         ::testing::Values(ThinkTime{"Running", false, 4}, ThinkTime{"Stopped", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, AScriptedThinkTimeOverridesTheDefault)
{
    // 1200 ms replaces the 2000 ms default: ticks at 500 and 1000 fit, and 1500 would come too
    // late.
    ui.Answer(ScriptedAnswer{std::nullopt, IDOK, 1200});
    dialog.SetTimer(kPollTimer, 500);
    dialog.MessageBox(L"Note", L"Caption", MB_OK);
    EXPECT_THAT(dialog.pollTicks, ::testing::ElementsAre(500, 1000));
}

TEST_F(MessageBoxTest, ABoxOpenedInsideABoxIsAnsweredFirst)
{
    // Both entries are matched by text, and each has 1000 ms of think time.
    ui.Answer(ScriptedAnswer{L"outer", IDYES, 1000});
    ui.Answer(ScriptedAnswer{L"inner", IDRETRY, 1000});
    dialog.SetTimer(kNestedBoxTimer, 400); // fires while the outer box is open

    EXPECT_EQ(dialog.MessageBox(L"outer", L"Outer", MB_YESNO), IDYES);
    EXPECT_THAT(dialog.nestedAnswers, ::testing::ElementsAre(IDRETRY));
    const auto& boxes = ui.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, L"inner");
    // The timer fires at 400 inside the outer box's loop; the inner box opens then and is answered
    // at 400 + 1000 = 1400.
    EXPECT_EQ(boxes[1].shownAtMs, 400u);
    EXPECT_EQ(boxes[1].answeredAtMs, 1400u);
    // The outer box could not be answered while the inner one was on top.
    EXPECT_EQ(boxes[0].answeredAtMs, 1400u);
}

TEST_F(MessageBoxTest, TheOwnerTakesNoInputWhileItsBoxIsOpen)
{
    ui.AnswerNext(IDOK);
    std::vector<bool> clicksTaken;
    // Each poll tick tries a user click on the page's button while the page's own box is open.
    dialog.onPoll = [&] { clicksTaken.push_back(driver.Click(driver.FindControl(kButton))); };
    dialog.SetTimer(kPollTimer, 500);

    dialog.MessageBox(L"Wait", L"Caption", MB_OK);
    dialog.KillTimer(kPollTimer);
    EXPECT_THAT(clicksTaken, ::testing::Each(false));
    // At least one click must have been tried, or the Each check above would pass on an empty
    // list.
    EXPECT_FALSE(clicksTaken.empty());
    // Once the box is closed, the same click is taken.
    EXPECT_TRUE(driver.Click(driver.FindControl(kButton)));
}
} // namespace
} // namespace uitest
