#include "platform/ui/DialogKeys.h"

#include "platform/ui/Groups.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/WinUser.h"
#include "platform/ui/WindowTree.h"

namespace
{
// The first control with `id` anywhere inside `dialog` (pages included), in tree order.
HWND FindControl(HWND dialog, int id)
{
    for (const auto& child : dialog->children)
    {
        if (child->id == id && child->kind != WindowKind::Dialog)
            return child.get();
        if (child->kind == WindowKind::Dialog)
            if (HWND inner = FindControl(child.get(), id))
                return inner;
    }
    return nullptr;
}

// Presses button `id` as the keyboard does: WM_COMMAND to the button's parent, or to the dialog
// when it has no such button.
void PressButton(HWND dialog, HWND button, int id)
{
    if (button && !CanTakeInput(button))
        return;
    SendMessageW(button ? button->parent : dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}
} // namespace

bool HandleDialogKey(HWND dialog, WPARAM virtualKey)
{
    HWND focus = GetFocusWindow();
    const bool focusInside = IsWindow(focus) && IsAncestorOf(dialog, focus);
    switch (virtualKey)
    {
    case VK_RETURN:
        if (focusInside && focus->kind == WindowKind::Link)
        {
            // Clicked as the mouse does, so that the link opens its URL.
            SendMessageW(focus, BM_CLICK, 0, 0);
        }
        else if (focusInside && IsPushButton(focus))
        {
            PressButton(dialog, focus, focus->id);
        }
        else
        {
            const int id = LOWORD(static_cast<std::uintptr_t>(SendMessageW(dialog, DM_GETDEFID, 0, 0)));
            PressButton(dialog, FindControl(dialog, id), id);
        }
        return true;
    case VK_ESCAPE:
        PressButton(dialog, FindControl(dialog, IDCANCEL), IDCANCEL);
        return true;
    case VK_SPACE:
        if (focusInside && (focus->kind == WindowKind::Button || focus->kind == WindowKind::Link))
            SendMessageW(focus, BM_CLICK, 0, 0);
        return true;
    default:
        return false;
    }
}
