/*
 * Checks a target window before posting the message that a user's action would produce, so the
 * action is handled later by the message loop. Each function returns false without posting when
 * the window is gone, hidden, disabled or of the wrong kind; otherwise it returns the result of
 * PostMessageW.
 */
#include "platform/ui/UserInput.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowTree.h"

bool CanTakeInput(HWND window)
{
    return IsWindow(window) && IsShownOnScreen(window) && IsEnabledForInput(window);
}

bool PostClick(HWND control)
{
    if (!CanTakeInput(control) || (control->kind != WindowKind::Button && control->kind != WindowKind::Link))
        return false;
    return PostMessageW(control, BM_CLICK, 0, 0) != FALSE;
}

bool PostSelectEntry(HWND comboBox, int index)
{
    // The index is checked against the current entries: with three items, 3 and -1 are refused and
    // 2 is posted.
    if (!CanTakeInput(comboBox) || comboBox->kind != WindowKind::ComboBox || index < 0 ||
        static_cast<std::size_t>(index) >= comboBox->items.size())
        return false;
    return PostMessageW(comboBox, UIM_SELECTENTRY, static_cast<WPARAM>(index), 0) != FALSE;
}

bool PostKey(HWND topLevel, WPARAM virtualKey)
{
    if (!CanTakeInput(topLevel))
        return false;
    HWND focus = GetFocusWindow();
    // A focus outside topLevel, such as a control in another window, is ignored, and the key then
    // goes to topLevel.
    HWND target = IsWindow(focus) && IsAncestorOf(topLevel, focus) ? focus : topLevel;
    return PostMessageW(target, WM_KEYDOWN, virtualKey, 0) != FALSE;
}

bool PostCloseCommand(HWND topLevel)
{
    if (!CanTakeInput(topLevel) || topLevel->IsChild() || !topLevel->closeEnabled)
        return false;
    return PostMessageW(topLevel, WM_SYSCOMMAND, SC_CLOSE, 0) != FALSE;
}
