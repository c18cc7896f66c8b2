#include "platform/ui/ClassProcs.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Groups.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>
#include <vector>

namespace
{
void SetDefaultButton(HWND dialog, int id)
{
    // The old default push button loses its default look, the new one gets it.
    for (const auto& child : dialog->children)
    {
        HWND control = child.get();
        if (control->kind != WindowKind::Button || !IsPushButton(control))
            continue;
        const DWORD type = control->id == id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        control->style = (control->style & ~BS_TYPEMASK) | type;
    }
    if (dialog->defaultId != id)
    {
        dialog->defaultId = id;
        NotifyWindowChanged(dialog, WindowChange::DefaultButton);
    }
}

// The controls the focus can move to with the Tab key, in order. The dialog itself may not be
// shown yet: the focus is placed while it starts.
std::vector<HWND> TabStops(HWND dialog)
{
    std::vector<HWND> out;
    for (const auto& child : dialog->children)
        if ((child->style & WS_TABSTOP) && child->visible && child->enabled)
            out.push_back(child.get());
    return out;
}

void MoveFocus(HWND dialog, bool backwards)
{
    const auto stops = TabStops(dialog);
    if (stops.empty())
        return;
    const auto it = std::find(stops.begin(), stops.end(), GetFocusWindow());
    std::size_t index = 0;
    if (it != stops.end())
    {
        const std::size_t current = static_cast<std::size_t>(it - stops.begin());
        index = backwards ? (current + stops.size() - 1) % stops.size() : (current + 1) % stops.size();
    }
    SetFocusWindow(stops[index]);
}

void NextDialogControl(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(static_cast<std::uintptr_t>(lParam)) != 0)
    {
        HWND target = reinterpret_cast<HWND>(wParam);
        if (IsWindow(target) && IsAncestorOf(dialog, target))
            SetFocusWindow(target);
        return;
    }
    MoveFocus(dialog, wParam != 0);
}

// Close acts as Cancel, unless the dialog's Cancel button is there and disabled.
void Close(HWND dialog)
{
    HWND cancel = FindChild(dialog, IDCANCEL);
    if (cancel && !cancel->enabled)
        return;
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}
} // namespace

LRESULT DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case DM_GETDEFID:
        return MAKELPARAM(static_cast<WORD>(window->defaultId), DC_HASDEFID);
    case DM_SETDEFID:
        SetDefaultButton(window, static_cast<int>(wParam));
        return TRUE;
    case WM_NEXTDLGCTL:
        NextDialogControl(window, wParam, lParam);
        return 0;
    case WM_CLOSE:
        Close(window);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessageW(window, WM_CLOSE, 0, 0);
        return 0;
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        return 0;
    }
}
