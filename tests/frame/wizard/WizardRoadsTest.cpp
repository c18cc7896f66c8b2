// The wizard's pages and buttons as the user and the pages move it: the button table on every
// page, the roads through the wizard and how each one ends.
#include "comm/ResultCodes.h"
#include "frame/ResourceIds.h"
#include "platform/res/StringResource.h"
#include "tests/frame/wizard/OneControllerAttached.h"
#include "tests/frame/wizard/WizardFixture.h"

#include <ostream>
#include <vector>

namespace
{

// A hidden button is expected to be disabled as well, so a hidden but enabled button fails the
// comparison.
constexpr ButtonLook kHidden{false, false};
constexpr ButtonLook kShownDisabled{true, false};
constexpr ButtonLook kShownEnabled{true, true};

// One row of the button table: the expected look of the five frame buttons while `page` shows,
// after reaching it along the main road.
struct ButtonRow
{
    int page;
    ButtonLook back, next, cancel, top, ok;
};

// Makes gtest print a row as its page number in failure messages.
void PrintTo(const ButtonRow& row, std::ostream* out)
{
    *out << row.page;
}

class WizardButtons : public WizardTest, public testing::WithParamInterface<ButtonRow>
{
};

TEST_P(WizardButtons, EachPageShowsItsButtonsAndCloseFollowsCancel)
{
    const ButtonRow& row = GetParam();
    Run(
        [&]
        {
            ReachPage(row.page);
            EXPECT_EQ(Look(kBack), row.back) << "Back";
            EXPECT_EQ(Look(kNext), row.next) << "Next";
            EXPECT_EQ(Look(IDCANCEL), row.cancel) << "Cancel";
            EXPECT_EQ(Look(kTop), row.top) << "Top";
            EXPECT_EQ(Look(IDOK), row.ok) << "OK";
            // The system menu's Close is expected to be enabled exactly when Cancel is, on every
            // page.
            EXPECT_EQ(SystemCloseEnabled(), row.cancel.enabled) << "system menu Close";
            // Run needs the script to end the wizard. On the finish page Cancel is disabled, so OK
            // ends it there.
            Give(row.cancel.enabled ? WizardEvent::Cancel : WizardEvent::Ok);
        });
}

// Only the finish page hides Next and Cancel and shows Top and OK. Back shows only on the
// connection page 8502, and Next starts disabled on 8501 and 8503.
INSTANTIATE_TEST_SUITE_P(
    Pages, WizardButtons,
    testing::Values(ButtonRow{8501, kHidden, kShownDisabled, kShownEnabled, kHidden, kHidden},
                    ButtonRow{8502, kShownEnabled, kShownEnabled, kShownEnabled, kHidden, kHidden},
                    ButtonRow{8503, kHidden, kShownDisabled, kShownEnabled, kHidden, kHidden},
                    ButtonRow{8504, kHidden, kShownEnabled, kShownEnabled, kHidden, kHidden},
                    ButtonRow{8505, kHidden, kHidden, kHidden, kShownEnabled, kShownEnabled}),
    [](const testing::TestParamInfo<ButtonRow>& info) { return "Page" + std::to_string(info.param.page); });

// One input or page report and the page that shows after it (0: the wizard has ended).
struct Step
{
    // With taken false, the input must be refused, and the page stays the same.
    WizardEvent event;
    int page;
    bool taken = true;
};

struct Road
{
    const char* name;
    int start; // reached along the main road first
    std::vector<Step> steps;
    // Compared with what Run returns, which is DoModal's result.
    INT_PTR result;
    std::vector<int> boxAnswers = {}; // to the message boxes on the way, in order
};

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.name;
}

class WizardRoads : public WizardTest, public testing::WithParamInterface<Road>
{
};

TEST_P(WizardRoads, MoveAndEndAsTheyShould)
{
    const Road& road = GetParam();
    // All answers are queued in road order before the run, so they are used in the order the boxes
    // appear, including any that come up during ReachPage.
    for (const int answer : road.boxAnswers)
        m_ui.AnswerNext(answer);
    const INT_PTR result = Run(
        [&]
        {
            ReachPage(road.start);
            // Steps run until one expects page 0. A road whose last step still leaves a page
            // showing falls through to the failure below.
            for (std::size_t i = 0; i < road.steps.size(); ++i)
            {
                const Step& step = road.steps[i];
                EXPECT_EQ(Give(step.event), step.taken) << "step " << i << ": " << NameOf(step.event);
                EXPECT_EQ(ShownPage(), step.page) << "after step " << i << ": " << NameOf(step.event);
                // Nothing more is given once the wizard has ended; any later steps are skipped.
                if (step.page == 0)
                    return;
            }
            ADD_FAILURE() << "the road does not end the wizard";
        });
    EXPECT_EQ(result, road.result);
}

using E = WizardEvent;
// Readable marker for Step::taken in the tables below.
constexpr bool kRefused = false;

// Each road first reaches `start` with ReachPage. For example, FinishPageOnlyEndsWithOk walks all
// six main-road events to 8505 before its first step, so a broken main road fails there.
INSTANTIATE_TEST_SUITE_P(
    Roads, WizardRoads,
    testing::Values(Road{"MainRoadThroughTheModeCheck",
                         8501,
                         {{E::Next, 8501, kRefused}, // not before the preparations are confirmed
                          {E::TickPrepared, 8501},
                          {E::Next, 8502},
                          {E::ModeChangeEnded, 8503},
                          {E::Next, 8503, kRefused},
                          {E::TickModeChecked, 8503},
                          {E::Next, 8504},
                          {E::Next, 8504}, // asks to start the version-up; No leaves the page as it was
                          {E::VersionUpEnded, 8505},
                          {E::Ok, 0}},
                         IDOK,
                         {IDNO}},
                    Road{"SecondOptionSkipsTheModeCheck",
                         8502,
                         {{E::ChooseSecondOption, 8502},
                          {E::ModeChangeEnded, 8504},
                          {E::Back, 8504, kRefused},
                          {E::VersionUpEnded, 8505},
                          {E::Enter, 0}}, // OK is the default button on the finish page
                         IDOK},
                    Road{"BackAsksForTheConfirmationAgain",
                         8502,
                         {{E::Back, 8501},
                          {E::Next, 8501, kRefused},
                          {E::TickPrepared, 8501},
                          {E::Next, 8502},
                          {E::Cancel, 0}},
                         IDCANCEL},
                    Road{"TopStartsOverOnTheFirstPage",
                         8505,
                         {{E::Top, 8501},
                          {E::Next, 8501, kRefused},
                          {E::Enter, 8501}, // Next is the default button again, and disabled
                          {E::TickPrepared, 8501},
                          {E::Next, 8502},
                          {E::SystemClose, 0}},
                         IDCANCEL},
                    Road{"FinishPageOnlyEndsWithOk",
                         8505,
                         {{E::Cancel, 8505, kRefused}, {E::SystemClose, 8505, kRefused}, {E::Ok, 0}},
                         IDOK},
                    Road{"FailedConnectionStepEndsTheWizard", 8502, {{E::ModeChangeFailed, 0}}, IDCANCEL},
                    Road{"FailedVersionUpEndsTheWizard", 8504, {{E::VersionUpFailed, 0}}, IDCANCEL},
                    Road{"CancelOnTheModeCheckPage", 8503, {{E::Cancel, 0}}, IDCANCEL},
                    Road{"SystemCloseOnTheVersionUpPage", 8504, {{E::SystemClose, 0}}, IDCANCEL}),
    [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

// Every one of the five pages must have been created exactly once by the time the first page
// shows, with the frame as parent.
TEST_F(WizardTest, StartsOnTheFirstPageWithThePagesBesideTheStepLabels)
{
    Run(
        [&]
        {
            EXPECT_EQ(ShownPage(), 8501);
            // Next is the frame's default button at start.
            EXPECT_EQ(m_driver.State(Frame()).defaultId, kNext);
            EXPECT_TRUE(SystemCloseEnabled());
            // Control 8005 is the first step label. Every page shares its top and starts 7 to the
            // right of its right edge.
            const RECT step = m_driver.State(FrameControl(8005)).rect;
            for (const int page : kPages)
            {
                EXPECT_EQ(m_recorder.CreatedCount(page), 1) << page;
                const WindowState& state = m_driver.State(Page(page));
                EXPECT_EQ(state.parent, Frame()) << page;
                EXPECT_EQ(state.rect.left, step.right + 7) << page;
                EXPECT_EQ(state.rect.top, step.top) << page;
            }
            Give(WizardEvent::Cancel);
        });
}

// Simulates a connection procedure that fails at once. The controls are disabled by hand, as a
// running procedure leaves them, and the test then checks that the failure restores every control.
TEST_F(WizardTest, FailedConnectionProcedureReturnsThePageToInput)
{
    Run(
        [&]
        {
            // The procedure fails at once: another program holds the controller's port.
            CComManager holder;
            // holder keeps the port open until the script returns, so the wizard finds it in use.
            ASSERT_EQ(holder.OpenPort(kAttachedPort), kResultOk);
            // Queues OK for the box showing the port-in-use text, the one box this script expects.
            m_ui.AnswerNext(LoadStringW(IDS_PORT_IN_USE), IDOK);
            ReachPage(8502);
            ASSERT_TRUE(Give(WizardEvent::ChooseSecondOption));
            // As a connection procedure leaves them while it runs.
            for (const int id : {kPortList, kRefreshButton, kFirstOption, kSecondOption})
                CWnd::FromHandle(PageControl(8502, id))->EnableWindow(FALSE);
            m_frame.SetEnableBtnBack(FALSE);
            m_frame.SetEnableBtnNext(FALSE);
            m_frame.SetEnableBtnCancel(FALSE);
            // Disabling Cancel must also grey out the system Close, which confirms the link before
            // the failure restores both.
            ASSERT_FALSE(SystemCloseEnabled());

            // Called directly because the Next button was just disabled, so a click would be
            // refused.
            m_frame.OnBnClickedNext(); // the procedure fails at once
            m_driver.RunUntilIdle();

            EXPECT_EQ(ShownPage(), 8502);
            for (const int id : {kPortList, kRefreshButton, kFirstOption, kSecondOption})
                EXPECT_TRUE(m_driver.State(PageControl(8502, id)).enabled) << id;
            EXPECT_EQ(Look(kBack), kShownEnabled);
            EXPECT_EQ(Look(kNext), kShownEnabled);
            EXPECT_EQ(Look(IDCANCEL), kShownEnabled);
            EXPECT_TRUE(SystemCloseEnabled());
            EXPECT_EQ(CWnd::GetFocus()->GetSafeHwnd(), FrameControl(kNext));
            // The first option is chosen again, so the mode check page comes next.
            EXPECT_EQ(m_driver.Check(PageControl(8502, kFirstOption)), BST_CHECKED);
            EXPECT_EQ(m_driver.Check(PageControl(8502, kSecondOption)), BST_UNCHECKED);
            // Landing on 8503 shows that resetting to the first option also changes where the road
            // goes, not only which radio button is checked.
            Give(WizardEvent::ModeChangeEnded);
            EXPECT_EQ(ShownPage(), 8503);
            Give(WizardEvent::Cancel);
        });
}

// After ticking, leaving and coming back, the box must be unticked and Next disabled again, so the
// confirmation is needed on every pass.
TEST_F(WizardTest, LeavingTheFirstPageClearsItsConfirmation)
{
    Run(
        [&]
        {
            Give(WizardEvent::TickPrepared);
            ASSERT_EQ(m_driver.Check(PageControl(8501, kPreparedCheck)), BST_CHECKED);
            Give(WizardEvent::Next);
            // Already cleared while 8502 shows, that is, as soon as the first page is left.
            EXPECT_EQ(m_driver.Check(PageControl(8501, kPreparedCheck)), BST_UNCHECKED);
            Give(WizardEvent::Back);
            EXPECT_EQ(Look(kNext), kShownDisabled);
            EXPECT_EQ(CWnd::GetFocus()->GetSafeHwnd(), FrameControl(kNext));
            Give(WizardEvent::Cancel);
        });
}

} // namespace
