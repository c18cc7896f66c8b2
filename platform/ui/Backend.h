#pragma once
// The backend shows the window model and turns what a user does into window messages. One
// backend is selected per process before any window exists: the display backend for the program,
// the headless one for tests. The model never depends on which.
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowState.h"

#include <cstdint>
#include <optional>
#include <string>

// A message box while it is open. The backend shows it and sets `answer` (IDOK, IDYES, ...) once
// the user has answered; the model runs a nested message loop until then.
struct MessageBoxRequest
{
    HWND owner = nullptr;
    std::wstring text;
    // The string resource `text` was made from; none for a text of no resource.
    std::optional<UINT> textId;
    std::wstring caption;
    UINT style = 0;
    int answer = 0;
};

class UiBackend
{
  public:
    virtual ~UiBackend() = default;

    // Milliseconds on the backend's clock, which drives the timers.
    virtual std::uint64_t NowMs() = 0;

    // Called by a message loop that has nothing to do: returns once input may have arrived, or
    // when the clock has reached `deadlineMs` (the next timer). Without a deadline only input can
    // wake the loop.
    virtual void WaitForInput(std::optional<std::uint64_t> deadlineMs) = 0;

    virtual void ShowMessageBox(MessageBoxRequest& box) = 0;
    // The box has its answer, or its loop is being left: take it off the screen.
    virtual void CloseMessageBox(MessageBoxRequest& box) = 0;

    // `window` changed as `change` says; on Created its whole subtree is new. Destroyed comes
    // while the window's state can still be read.
    virtual void WindowChanged(HWND window, WindowChange change) = 0;

    // Pixels per 4 horizontal and per 8 vertical dialog units for the dialog font.
    virtual SIZE DialogBaseUnits(const std::wstring& fontName, int pointSize) = 0;

    // Size of `text` in the window's font, in pixels.
    virtual SIZE TextExtent(HWND window, const std::wstring& text) = 0;

    // Opens a link target with the desktop's program for it.
    virtual void OpenUrl(const std::wstring& url) = 0;
};

// Selects the backend (null: none). Refused (false) while windows exist, so the model never
// changes hands under a window.
bool SelectUiBackend(UiBackend* backend);
bool HasUiBackend();
// The selected backend; throws std::logic_error when none is selected.
UiBackend& CurrentUiBackend();

// The selected backend's clock.
std::uint64_t CurrentClockMs();
