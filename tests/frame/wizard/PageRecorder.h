#pragma once
// Sits between the window layer and the headless backend and notes every dialog window that is
// created, so that a test can tell which pages were made, and how often. Everything else goes
// straight to the headless backend.
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/ForwardingBackend.h"

#include <vector>

class PageRecorder : public ForwardingBackend
{
  public:
    // Selected in place of `headless` (no window may exist); the headless backend is selected
    // again when the recorder goes.
    explicit PageRecorder(HeadlessBackend& headless);

    // Template ids of the dialogs created so far, in order.
    const std::vector<int>& CreatedDialogs() const { return m_created; }
    // How many dialogs from `templateId` have been created.
    int CreatedCount(int templateId) const;

    void WindowChanged(HWND window, WindowChange change) override;

  private:
    void NoteDialogs(HWND window);

    std::vector<int> m_created;
};
