#pragma once
// Sits between the window layer and the headless backend and notes every dialog window that is
// created, so that a test can tell which pages were made, and how often. Everything else goes
// straight to the headless backend.
#include "platform/headless/HeadlessBackend.h"

#include <vector>

class PageRecorder : public UiBackend
{
  public:
    // Selected in place of `headless` (no window may exist); the headless backend is selected
    // again when the recorder goes.
    explicit PageRecorder(HeadlessBackend& headless);
    ~PageRecorder() override;
    PageRecorder(const PageRecorder&) = delete;
    PageRecorder& operator=(const PageRecorder&) = delete;

    // Template ids of the dialogs created so far, in order.
    const std::vector<int>& CreatedDialogs() const { return m_created; }
    // How many dialogs from `templateId` have been created.
    int CreatedCount(int templateId) const;

    std::uint64_t NowMs() override { return m_headless.NowMs(); }
    void WaitForInput(std::optional<std::uint64_t> deadlineMs) override
    {
        m_headless.WaitForInput(deadlineMs);
    }
    void ShowMessageBox(MessageBoxRequest& box) override { m_headless.ShowMessageBox(box); }
    void CloseMessageBox(MessageBoxRequest& box) override { m_headless.CloseMessageBox(box); }
    void WindowChanged(HWND window, WindowChange change) override;
    SIZE DialogBaseUnits(const std::wstring& fontName, int pointSize) override
    {
        return m_headless.DialogBaseUnits(fontName, pointSize);
    }
    SIZE TextExtent(HWND window, const std::wstring& text) override
    {
        return m_headless.TextExtent(window, text);
    }
    void OpenUrl(const std::wstring& url) override { m_headless.OpenUrl(url); }

  private:
    void NoteDialogs(HWND window);

    HeadlessBackend& m_headless;
    std::vector<int> m_created;
};
