// The two pages that the user must confirm: the preparation page with its version lines and the
// mode check page with its clip. On both, the frame's Next follows the page's box exactly.
#include "platform/ui/VisualLook.h"
#include "tests/frame/wizard/WizardFixture.h"

#include <ostream>

namespace
{

// The two looks share the first field and differ only in the second, which is the one that follows
// the box.
constexpr ButtonLook kNextEnabled{true, true};
constexpr ButtonLook kNextDisabled{true, false};

// A page template id with the id of the box that must be ticked on it.
struct ConfirmationPage
{
    int page;
    int box;
};

// Prints only the page id, so a failing case names its page.
void PrintTo(const ConfirmationPage& c, std::ostream* out)
{
    *out << c.page;
}

class ConfirmationBox : public WizardTest, public testing::WithParamInterface<ConfirmationPage>
{
  protected:
    // The box shows `state` and tells its page, as a click on it does.
    void SetBoxAndNotify(int state)
    {
        // Sets the state with BM_SETCHECK and then sends BN_CLICKED itself. This reaches
        // BST_INDETERMINATE, which a tick cannot. Running until idle lets the page's handler and
        // the frame's button update finish before Next is read.
        const ConfirmationPage& c = GetParam();
        CWnd* page = CWnd::FromHandle(Page(c.page));
        page->SendDlgItemMessage(c.box, BM_SETCHECK, static_cast<WPARAM>(state));
        page->SendMessage(WM_COMMAND, MAKEWPARAM(c.box, BN_CLICKED),
                          reinterpret_cast<LPARAM>(PageControl(c.page, c.box)));
        m_driver.RunUntilIdle();
    }
};

TEST_P(ConfirmationBox, NextFollowsTheBoxBothWaysAndOnlyWhenExactlyTicked)
{
    const ConfirmationPage& c = GetParam();
    Run(
        [&]
        {
            ReachPage(c.page);
            HWND box = PageControl(c.page, c.box);
            // Entering the page always starts with the box cleared and Next disabled.
            EXPECT_EQ(m_driver.Check(box), BST_UNCHECKED);
            EXPECT_EQ(Look(kNext), kNextDisabled) << "entered";

            ASSERT_TRUE(m_driver.Tick(box, true));
            m_driver.RunUntilIdle();
            EXPECT_EQ(Look(kNext), kNextEnabled) << "ticked";
            ASSERT_TRUE(m_driver.Tick(box, false));
            m_driver.RunUntilIdle();
            EXPECT_EQ(Look(kNext), kNextDisabled) << "unticked";
            ASSERT_TRUE(m_driver.Tick(box, true));
            m_driver.RunUntilIdle();
            EXPECT_EQ(Look(kNext), kNextEnabled) << "ticked again";

            // Only BST_CHECKED enables Next; an indeterminate box disables it just as a cleared
            // one does.
            SetBoxAndNotify(BST_INDETERMINATE);
            EXPECT_EQ(Look(kNext), kNextDisabled) << "indeterminate";
            SetBoxAndNotify(BST_CHECKED);
            EXPECT_EQ(Look(kNext), kNextEnabled) << "checked by message";

            ASSERT_TRUE(Give(WizardEvent::Next));
            // Next from 8501 leads to 8502, and from 8503 it leads to 8504.
            EXPECT_EQ(ShownPage(), c.page == 8501 ? 8502 : 8504);
            Give(WizardEvent::Cancel);
        });
}

INSTANTIATE_TEST_SUITE_P(Pages, ConfirmationBox,
                         testing::Values(ConfirmationPage{8501, kPreparedCheck},
                                         ConfirmationPage{8503, kModeCheck}),
                         [](const testing::TestParamInfo<ConfirmationPage>& info)
                         { return "Page" + std::to_string(info.param.page); });

TEST_F(WizardTest, PreparationPageShowsTheTwoTargetVersionsWithoutTheirLeadingZero)
{
    Run(
        [&]
        {
            // The targets "04.40" and "01.40" are shown with one leading zero removed.
            EXPECT_EQ(m_driver.Text(PageControl(8501, 8013)), L"Firmware version 4.40");
            EXPECT_EQ(m_driver.Text(PageControl(8501, 8038)), L"Firmware version 1.40");
            EXPECT_TRUE(IsThemedLookSet());
            EXPECT_TRUE(IsButtonThemingEnabled());
            Give(WizardEvent::Cancel);
        });
}

TEST(PreparationPageLook, IsGivenUpWhenThePageGoes)
{
    HeadlessBackend ui;
    HeadlessDriver driver(ui);
    {
        // The frame lives in its own scope, so it is destroyed before the last check. That check
        // then shows the themed look is undone.
        CBaseDlg frame(0);
        driver.RunModal(frame,
                        [&]
                        {
                            EXPECT_TRUE(IsThemedLookSet());
                            driver.Click(driver.FindControl(IDCANCEL));
                        });
    }
    EXPECT_FALSE(IsThemedLookSet());
}

TEST_F(WizardTest, BackFromTheConnectionPageAsksForTheConfirmationAgain)
{
    Run(
        [&]
        {
            ReachPage(8502);
            ASSERT_TRUE(Give(WizardEvent::Back));
            EXPECT_EQ(ShownPage(), 8501);
            // Coming back clears the box, so the user must confirm again; Next rejects the event
            // until the box is ticked.
            EXPECT_EQ(m_driver.Check(PageControl(8501, kPreparedCheck)), BST_UNCHECKED);
            EXPECT_EQ(Look(kNext), kNextDisabled);
            EXPECT_FALSE(Give(WizardEvent::Next)) << "Next takes no click";
            ASSERT_TRUE(Give(WizardEvent::TickPrepared));
            EXPECT_EQ(Look(kNext), kNextEnabled);
            ASSERT_TRUE(Give(WizardEvent::Next));
            EXPECT_EQ(ShownPage(), 8502);
            Give(WizardEvent::Cancel);
        });
}

TEST_F(WizardTest, ModeCheckPagePlaysItsClipWhileShownWithTheFocusOnItsBox)
{
    Run(
        [&]
        {
            ReachPage(8502);
            // A reference into the driver's state, so later checks read the clip as it is then.
            // The clip is already opened once the page exists, before it is shown.
            const AnimationState& clip = m_driver.State(PageControl(8503, 8020)).animation;
            EXPECT_EQ(clip.clipId, 8102U) << "opened with the page";
            EXPECT_GT(clip.frameCount, 1);
            EXPECT_FALSE(clip.playing) << "not yet shown";

            ASSERT_TRUE(Give(WizardEvent::ModeChangeEnded));
            ASSERT_EQ(ShownPage(), 8503);
            EXPECT_TRUE(clip.playing);
            // A repeat of -1 loops without end over the full range, frame 0 to frameCount - 1.
            EXPECT_EQ(clip.repeat, -1) << "endlessly";
            EXPECT_EQ(clip.fromFrame, 0);
            EXPECT_EQ(clip.toFrame, clip.frameCount - 1);
            EXPECT_EQ(CWnd::GetFocus()->GetSafeHwnd(), PageControl(8503, kModeCheck));

            ASSERT_TRUE(Give(WizardEvent::TickModeChecked));
            ASSERT_TRUE(Give(WizardEvent::Next));
            ASSERT_EQ(ShownPage(), 8504);
            EXPECT_FALSE(clip.playing) << "stopped when hidden";
            Give(WizardEvent::Cancel);
        });
}

} // namespace
