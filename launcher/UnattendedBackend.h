#pragma once
// Running the program without a person in front of it, for automated checks of an installed
// program (RZ4_UNATTENDED=1 in the environment). The display backend still shows every window,
// but each message box is answered at once with its first button, as Enter would answer it, and
// not shown. Every box and every top-level window that appears is reported on standard error as
// a line that begins with "rz4: ".
#include "platform/ui/Backend.h"

class UnattendedBackend : public UiBackend
{
  public:
    // Takes the place of `display`, which must be the selected backend; no window may exist yet.
    // `display` is selected again when this goes.
    explicit UnattendedBackend(UiBackend& display);
    ~UnattendedBackend() override;
    UnattendedBackend(const UnattendedBackend&) = delete;
    UnattendedBackend& operator=(const UnattendedBackend&) = delete;

    std::uint64_t NowMs() override { return m_display.NowMs(); }
    void WaitForInput(std::optional<std::uint64_t> deadlineMs) override
    {
        m_display.WaitForInput(deadlineMs);
    }
    void ShowMessageBox(MessageBoxRequest& box) override;
    void CloseMessageBox(MessageBoxRequest&) override {}
    void WindowChanged(HWND window, WindowChange change) override;
    SIZE DialogBaseUnits(const std::wstring& fontName, int pointSize) override
    {
        return m_display.DialogBaseUnits(fontName, pointSize);
    }
    SIZE TextExtent(HWND window, const std::wstring& text) override
    {
        return m_display.TextExtent(window, text);
    }
    void OpenUrl(const std::wstring& url) override { m_display.OpenUrl(url); }

  private:
    UiBackend& m_display;
};

// True when the environment asks for an unattended run.
bool UnattendedRunRequested();
