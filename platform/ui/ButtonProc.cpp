/*
 * Handles the messages of buttons and links: check state, icon image and clicks. A click first
 * updates the button's own check state, then takes focus, opens a link's URL, and last sends
 * BN_CLICKED to the parent, so the parent's handler already sees the new state.
 */
#include "platform/ui/Backend.h"
#include "platform/ui/ClassProcs.h"
#include "platform/ui/Groups.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/WindowTree.h"

namespace
{
void SetCheckState(HWND button, int state)
{
    // An unchanged state sends no change notice to the backend.
    if (button->check == state)
        return;
    button->check = state;
    NotifyWindowChanged(button, WindowChange::Check);
}

// What a click does to the button's own state before the parent hears of it.
void ApplyClick(HWND button)
{
    switch (button->style & BS_TYPEMASK)
    {
    case BS_AUTOCHECKBOX:
        SetCheckState(button, button->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTORADIOBUTTON:
        // Only auto radio buttons of the same group are cleared; other buttons in that group keep
        // their state.
        for (HWND other : RadioButtonsOfGroup(GroupLeader(button)))
            if (other != button && (other->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                SetCheckState(other, BST_UNCHECKED);
        SetCheckState(button, BST_CHECKED);
        break;
    default:
        break;
    }
}

LRESULT Click(HWND button)
{
    // A window that cannot take input ignores the click entirely and sends no notification.
    if (!CanTakeInput(button))
        return 0;
    if (button->kind == WindowKind::Button)
        ApplyClick(button);
    SetFocusWindow(button);
    if (button->kind == WindowKind::Link && !button->url.empty())
        CurrentUiBackend().OpenUrl(button->url);
    NotifyParent(button, BN_CLICKED);
    return 0;
}
} // namespace

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case BM_GETCHECK:
        return window->check;
    case BM_SETCHECK:
        // Any value other than checked or indeterminate is stored as unchecked; windows that are
        // neither check boxes nor radio buttons keep their state.
        if (IsCheckBox(window) || IsRadioButton(window))
            SetCheckState(window, static_cast<int>(wParam) == BST_CHECKED ||
                                          static_cast<int>(wParam) == BST_INDETERMINATE
                                      ? static_cast<int>(wParam)
                                      : BST_UNCHECKED);
        return 0;
    case BM_SETIMAGE:
        // Only icons are stored; other image types return null and change nothing.
        if (wParam != IMAGE_ICON)
            return 0;
        // The answer is the icon handle the button held before.
        return reinterpret_cast<LRESULT>(
            SetIconSlot(window, window->image, reinterpret_cast<HICON>(lParam), WindowChange::Image));
    case BM_CLICK:
        return Click(window);
    default:
        return 0;
    }
}
