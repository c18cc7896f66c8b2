#pragma once
// Running the program without a person in front of it, for automated checks of an installed
// program (its --unattended option). The display backend still shows every window,
// but each message box is answered at once with its first button, as Enter would answer it, and
// not shown. Every box and every top-level window that appears is reported on standard error as
// a line that begins with "rz4: ".
#include "platform/ui/ForwardingBackend.h"

class UnattendedBackend : public ForwardingBackend
{
  public:
    // Takes the place of `display`, which must be the selected backend; no window may exist yet.
    // `display` is selected again when this goes.
    using ForwardingBackend::ForwardingBackend;

    void ShowMessageBox(MessageBoxRequest& box) override;
    // Its boxes are never shown, so there is none to take off the screen.
    void CloseMessageBox(MessageBoxRequest&) override {}
    void WindowChanged(HWND window, WindowChange change) override;
};
