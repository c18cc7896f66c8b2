#pragma once
// Running the program without a person in front of it, for automated checks of an installed
// program (its --unattended option). The display backend still shows every window,
// but each message box is answered at once with its first button, as Enter would answer it, and
// not shown. Every box and every top-level window that appears is reported on standard error as
// a line that begins with "rz4: ".
// With --unattended-pages the wizard is also gone through from the first page to the last: each
// page that comes up is answered as a user who agrees to everything would, its unticked check
// boxes ticked, then the default button pressed; each page (by its template id) and each tick is
// reported too.
#include "platform/ui/ForwardingBackend.h"

class UnattendedBackend : public ForwardingBackend
{
  public:
    // Takes the place of `display`, which must be the selected backend; no window may exist yet.
    // `display` is selected again when this goes.
    UnattendedBackend(UiBackend& display, bool answerPages);

    void WaitForInput(std::optional<std::uint64_t> deadlineMs) override;
    void ShowMessageBox(MessageBoxRequest& box) override;
    // Its boxes are never shown, so there is none to take off the screen.
    void CloseMessageBox(MessageBoxRequest&) override {}
    void WindowChanged(HWND window, WindowChange change) override;

  private:
    // What is still to be done on the page shown last.
    enum class PageStep
    {
        None,
        Tick,  // tick its check boxes
        Press, // press the default button, once the ticks have been handled
    };

    // Gives the input the shown page still needs once it can take input; true when input was posted.
    bool AnswerShownPage();

    bool m_answerPages;
    HWND m_shownPage = nullptr;
    PageStep m_pageStep = PageStep::None;
};
