/*
 * Runs after the message maps: WM_SETICON is handled for every kind of window, any other message
 * goes to the procedure of the window's kind, and plain windows and tooltips answer 0. SetIconSlot
 * and NotifyParent are shared by those procedures.
 */
#include "platform/ui/ClassProcs.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowTree.h"

HICON SetIconSlot(HWND window, IconSlot& slot, HICON icon, WindowChange change)
{
    const HICON previous = slot.handle;
    // The handle is stored even when no image is found for it; the slot's image is then empty.
    const ImageRef* image = GetIconImage(icon);
    slot.handle = icon;
    slot.image = image ? *image : ImageRef{};
    NotifyWindowChanged(window, change);
    return previous;
}

void NotifyParent(HWND control, UINT code)
{
    if (!IsWindow(control) || !control->parent)
        return;
    // The control's id and the code are each cut to 16 bits to share WPARAM, and LPARAM carries
    // the control's handle.
    SendMessageW(control->parent, WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(control->id), static_cast<WORD>(code)),
                 reinterpret_cast<LPARAM>(control));
}

LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(window))
        return 0;
    if (message == WM_SETICON)
    {
        // Any wParam other than ICON_BIG selects the small icon.
        IconSlot& slot = wParam == ICON_BIG ? window->bigIcon : window->smallIcon;
        return reinterpret_cast<LRESULT>(
            SetIconSlot(window, slot, reinterpret_cast<HICON>(lParam), WindowChange::Icon));
    }
    switch (window->kind)
    {
    case WindowKind::Dialog:
        return DialogProc(window, message, wParam, lParam);
    case WindowKind::Button:
    case WindowKind::Link:
        return ButtonProc(window, message, wParam, lParam);
    case WindowKind::ComboBox:
        return ComboBoxProc(window, message, wParam, lParam);
    case WindowKind::Progress:
        return ProgressProc(window, message, wParam, lParam);
    case WindowKind::Animate:
        return AnimateProc(window, message, wParam, lParam);
    case WindowKind::Static:
        return StaticProc(window, message, wParam, lParam);
    case WindowKind::Window:
    case WindowKind::ToolTip:
        break;
    }
    return 0;
}
