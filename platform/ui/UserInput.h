#pragma once
// What a user does, turned into the messages that a real user's action produces. Backends call
// these; each posts to the message queue, so the action is handled by the message loop like any
// input. A window takes input only while it is shown and enabled, with every window it lies in;
// that is checked when the input is given and again when it is handled.
#include "platform/ui/UiTypes.h"
#include "platform/ui/WinUser.h"

// The user picked entry wParam of a drop-down list (the list then reports CBN_SELCHANGE).
inline constexpr UINT UIM_SELECTENTRY = WM_USER + 0x3F00;

bool CanTakeInput(HWND window);

// A click on a button, check box, radio button or link (BM_CLICK).
bool PostClick(HWND control);
// Picks entry `index` of a drop-down list.
bool PostSelectEntry(HWND comboBox, int index);
// A key pressed in `topLevel`: goes to the focused window inside it, or to `topLevel` itself.
// Dialogs act on VK_RETURN (default button), VK_ESCAPE (Cancel) and VK_SPACE (focused button).
bool PostKey(HWND topLevel, WPARAM virtualKey);
// The window's Close button or the system menu's Close; refused while Close is greyed.
bool PostCloseCommand(HWND topLevel);
