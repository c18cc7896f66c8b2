#include "platform/ui/ClassProcs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>

namespace
{
// The position always lies within the range.
void SetPosition(HWND bar, int position)
{
    const int clamped = std::clamp(position, std::min(bar->rangeLow, bar->rangeHigh),
                                   std::max(bar->rangeLow, bar->rangeHigh));
    if (bar->position == clamped)
        return;
    bar->position = clamped;
    NotifyWindowChanged(bar, WindowChange::Progress);
}

LRESULT SetRange(HWND bar, int low, int high)
{
    const LRESULT previous = MAKELPARAM(static_cast<WORD>(bar->rangeLow), static_cast<WORD>(bar->rangeHigh));
    bar->rangeLow = low;
    bar->rangeHigh = high;
    NotifyWindowChanged(bar, WindowChange::Progress);
    SetPosition(bar, bar->position);
    return previous;
}
} // namespace

LRESULT ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case PBM_SETRANGE:
        return SetRange(window, LOWORD(static_cast<std::uintptr_t>(lParam)),
                        HIWORD(static_cast<std::uintptr_t>(lParam)));
    case PBM_SETRANGE32:
        return SetRange(window, static_cast<int>(static_cast<INT_PTR>(wParam)), static_cast<int>(lParam));
    case PBM_GETRANGE:
        if (lParam != 0)
            *reinterpret_cast<PBRANGE*>(lParam) = PBRANGE{window->rangeLow, window->rangeHigh};
        return wParam ? window->rangeLow : window->rangeHigh;
    case PBM_SETPOS:
    {
        const int previous = window->position;
        SetPosition(window, static_cast<int>(static_cast<INT_PTR>(wParam)));
        return previous;
    }
    case PBM_DELTAPOS:
    {
        const int previous = window->position;
        SetPosition(window, previous + static_cast<int>(static_cast<INT_PTR>(wParam)));
        return previous;
    }
    case PBM_GETPOS:
        return window->position;
    default:
        return 0;
    }
}
