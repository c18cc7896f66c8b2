/*
 * Implements the shared wizard test helpers on top of the headless driver. The modal run checks,
 * once the loop has returned, that no unexpected message box came up. Page and button reads go
 * through the driver's window state. Each event becomes a click, tick, key press, close or direct
 * end message, and the message queue is drained afterwards. The road to a page is a fixed list of
 * such events. Window lookups only find the frame's windows while the script given to Run is
 * running, because only then do those windows exist.
 */
#include "tests/frame/wizard/WizardFixture.h"

#include "frame/ResourceIds.h"

#include <stdexcept>

const char* NameOf(WizardEvent event)
{
    switch (event)
    {
    case WizardEvent::TickPrepared:
        return "TickPrepared";
    case WizardEvent::TickModeChecked:
        return "TickModeChecked";
    case WizardEvent::ChooseSecondOption:
        return "ChooseSecondOption";
    case WizardEvent::Next:
        return "Next";
    case WizardEvent::Back:
        return "Back";
    case WizardEvent::Top:
        return "Top";
    case WizardEvent::Ok:
        return "Ok";
    case WizardEvent::Cancel:
        return "Cancel";
    case WizardEvent::Enter:
        return "Enter";
    case WizardEvent::SystemClose:
        return "SystemClose";
    case WizardEvent::ModeChangeEnded:
        return "ModeChangeEnded";
    case WizardEvent::ModeChangeFailed:
        return "ModeChangeFailed";
    case WizardEvent::VersionUpEnded:
        return "VersionUpEnded";
    case WizardEvent::VersionUpFailed:
        return "VersionUpFailed";
    }
    // Reached only for a value outside the enumerators, such as one made by a cast.
    return "?";
}

INT_PTR WizardTest::Run(std::function<void()> script)
{
    const INT_PTR result = m_driver.RunModal(m_frame, std::move(script));
    // The check runs after the modal loop has ended, so boxes raised at any point in the script,
    // including while the wizard closes, are reported.
    EXPECT_EQ(m_ui.Problems(), std::vector<std::string>{}) << "message boxes nobody expected";
    return result;
}

int WizardTest::ShownPage() const
{
    // A second visible page sets the result to -1, and it stays -1 because only 0 is replaced. For
    // example, 8501 alone gives 8501, while 8501 and 8503 together give -1.
    int shown = 0;
    for (const int page : kPages)
    {
        // The null check comes first because a page whose window does not exist cannot be on
        // screen.
        if (Page(page) != nullptr && m_driver.IsOnScreen(Page(page)))
            shown = shown == 0 ? page : -1;
    }
    return shown;
}

ButtonLook WizardTest::Look(int id) const
{
    const WindowState& button = m_driver.State(FrameControl(id));
    return {button.visible, button.enabled};
}

bool WizardTest::SystemCloseEnabled() const
{
    return m_driver.State(Frame()).closeEnabled;
}

bool WizardTest::Give(WizardEvent event)
{
    // Stays true for the four end messages, which cannot be refused; for those, SendMessage
    // returning 1 is checked instead.
    bool taken = true;
    switch (event)
    {
    case WizardEvent::TickPrepared:
        taken = m_driver.Tick(PageControl(8501, kPreparedCheck), true);
        break;
    case WizardEvent::TickModeChecked:
        taken = m_driver.Tick(PageControl(8503, kModeCheck), true);
        break;
    case WizardEvent::ChooseSecondOption:
        taken = m_driver.Click(PageControl(8502, kSecondOption));
        break;
    case WizardEvent::Next:
        taken = m_driver.Click(FrameControl(kNext));
        break;
    case WizardEvent::Back:
        taken = m_driver.Click(FrameControl(kBack));
        break;
    case WizardEvent::Top:
        taken = m_driver.Click(FrameControl(kTop));
        break;
    case WizardEvent::Ok:
        taken = m_driver.Click(FrameControl(IDOK));
        break;
    case WizardEvent::Cancel:
        taken = m_driver.Click(FrameControl(IDCANCEL));
        break;
    case WizardEvent::Enter:
        taken = m_driver.PressKey(Frame(), VK_RETURN);
        break;
    case WizardEvent::SystemClose:
        taken = m_driver.CloseWindow(Frame());
        break;
    case WizardEvent::ModeChangeEnded:
        EXPECT_EQ(m_frame.SendMessage(WM_MODECHG_END, 1, 0), 1);
        break;
    case WizardEvent::ModeChangeFailed:
        EXPECT_EQ(m_frame.SendMessage(WM_MODECHG_END, 0, 0), 1);
        break;
    case WizardEvent::VersionUpEnded:
        EXPECT_EQ(m_frame.SendMessage(WM_VERSIONUP_END, 1, 0), 1);
        break;
    case WizardEvent::VersionUpFailed:
        EXPECT_EQ(m_frame.SendMessage(WM_VERSIONUP_END, 0, 0), 1);
        break;
    }
    // Draining the queue here is what lets callers read the resulting page and button states as
    // soon as Give returns.
    m_driver.RunUntilIdle();
    return taken;
}

void WizardTest::ReachPage(int page)
{
    // Each entry names the page its event must be given on. Together the six events lead from 8501
    // through the mode check page 8503 to 8505.
    const std::pair<int, WizardEvent> road[] = {
        {8501, WizardEvent::TickPrepared},    {8501, WizardEvent::Next}, {8502, WizardEvent::ModeChangeEnded},
        {8503, WizardEvent::TickModeChecked}, {8503, WizardEvent::Next}, {8504, WizardEvent::VersionUpEnded},
    };
    for (const auto& [from, event] : road)
    {
        if (ShownPage() == page)
            return;
        // For example, ReachPage(8504) from 8503 skips the three entries for 8501 and 8502, then
        // gives TickModeChecked and Next, and returns before VersionUpEnded.
        if (from < ShownPage())
            continue; // this part of the road lies behind
        // An ASSERT in a void helper only returns from ReachPage, so the caller's script carries
        // on after a failure.
        ASSERT_EQ(ShownPage(), from) << "on the way to " << page;
        ASSERT_TRUE(Give(event)) << NameOf(event);
    }
    // The loop only compares before each event, so this line checks the outcome of the last event;
    // ReachPage(8505) relies on it. A page off the road also fails here.
    ASSERT_EQ(ShownPage(), page);
}
