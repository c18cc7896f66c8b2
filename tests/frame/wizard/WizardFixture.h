#pragma once
// The wizard frame run modally on the headless backend, with the helpers its tests share: which
// page shows, what the frame's buttons show, and the inputs and page reports that move the wizard.
// The test program's folder holds the English library and a payload module as the own library.
#include "frame/BaseDlg.h"
#include "platform/headless/HeadlessDriver.h"
#include "tests/frame/wizard/PageRecorder.h"

#include <functional>
#include <gtest/gtest.h>

inline constexpr int kPages[] = {8501, 8502, 8503, 8504, 8505};

// Frame controls.
inline constexpr int kBack = 8010;
inline constexpr int kNext = 8011;
inline constexpr int kTop = 8012;
// Page controls.
inline constexpr int kPreparedCheck = 8040;
inline constexpr int kPortList = 8015;
inline constexpr int kRefreshButton = 8016;
inline constexpr int kFirstOption = 8017;
inline constexpr int kSecondOption = 8018;
inline constexpr int kModeCheck = 8025;

// What the user or a page does to the wizard.
enum class WizardEvent
{
    TickPrepared,       // the preparation page's box, which enables Next
    TickModeChecked,    // the mode check page's box, which enables Next
    ChooseSecondOption, // the connection page's second radio button
    Next,
    Back,
    Top,
    Ok,
    Cancel,
    Enter,
    SystemClose,
    ModeChangeEnded,  // WM_MODECHG_END with 1
    ModeChangeFailed, // WM_MODECHG_END with 0
    VersionUpEnded,   // WM_VERSIONUP_END with 1
    VersionUpFailed,  // WM_VERSIONUP_END with 0
};

const char* NameOf(WizardEvent event);

// The state of one of the frame's buttons.
struct ButtonLook
{
    bool shown;
    bool enabled;
    bool operator==(const ButtonLook&) const = default;
};

class WizardTest : public testing::Test
{
  protected:
    // Runs the wizard modally with `script` inside it once the first page shows; returns DoModal's
    // result. The script must end the wizard.
    INT_PTR Run(std::function<void()> script);

    HWND Frame() const { return m_frame.GetSafeHwnd(); }
    HWND FrameControl(int id) const { return m_driver.FindControl(Frame(), id); }
    // The live window of page `page`, or null.
    HWND Page(int page) const { return m_driver.FindDialog(page); }
    HWND PageControl(int page, int id) const { return m_driver.FindControl(Page(page), id); }
    // The page on screen: 0 when none is, -1 when more than one is.
    int ShownPage() const;
    ButtonLook Look(int id) const;
    bool SystemCloseEnabled() const;

    // Gives the event; false when the wizard did not take it (a disabled or hidden button, a
    // greyed Close). Everything it causes has run when it returns.
    bool Give(WizardEvent event);
    // Moves along the road from the page shown to `page` (8505 through the mode check page).
    void ReachPage(int page);

    HeadlessBackend m_ui;
    PageRecorder m_recorder{m_ui};
    HeadlessDriver m_driver{m_ui};
    CBaseDlg m_frame{0};
};
