#pragma once
// The behaviour of each kind of window: what a button, list, progress bar, animation, static or
// dialog does with a message that no message map handled.
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowState.h"

LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT AnimateProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Stores icon `icon` in `slot`, returns the handle that was there.
HICON SetIconSlot(HWND window, IconSlot& slot, HICON icon, WindowChange change);
// WM_COMMAND with `code` from control `control` to its parent.
void NotifyParent(HWND control, UINT code);
