/*
 * Handles a progress bar's position messages. The position is kept inside the range, and the
 * backend is told only when the value actually changes.
 */
#include "platform/ui/ClassProcs.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>

namespace
{
// The position always lies within the range.
void SetPosition(HWND bar, int position)
{
    // Using min and max accepts a range given high to low: with range 100..0, a position of 150
    // clamps to 100.
    const int clamped = std::clamp(position, std::min(bar->rangeLow, bar->rangeHigh),
                                   std::max(bar->rangeLow, bar->rangeHigh));
    if (bar->position == clamped)
        return;
    bar->position = clamped;
    NotifyWindowChanged(bar, WindowChange::Progress);
}
} // namespace

LRESULT ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case PBM_SETPOS:
    {
        const int previous = window->position;
        // wParam is read as signed, so a negative position clamps to the low end instead of
        // becoming a huge value; PBM_SETPOS returns the position before the change.
        SetPosition(window, static_cast<int>(static_cast<INT_PTR>(wParam)));
        return previous;
    }
    case PBM_GETPOS:
        return window->position;
    default:
        return 0;
    }
}
