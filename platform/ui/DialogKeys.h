#pragma once
// The keys a dialog handles itself: Enter presses the default push button (or the focused push
// button, or clicks the focused link), Esc presses Cancel unless Cancel is disabled or hidden, Space
// clicks the focused button.
#include "platform/ui/UiTypes.h"

// True when `virtualKey` is one of those keys (handled, even when nothing could be pressed).
bool HandleDialogKey(HWND dialog, WPARAM virtualKey);
