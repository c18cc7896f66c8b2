/*
 * Paints static controls by asking the parent for a background brush through WM_CTLCOLORSTATIC.
 * The answer is stored in the control's paint state, together with whether text is drawn
 * transparent.
 */
#include "platform/ui/ClassProcs.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowTree.h"

namespace
{
// A static asks its parent how to draw its background (WM_CTLCOLORSTATIC) and keeps the answer.
void Paint(HWND control)
{
    // A static without a parent keeps whatever background it had.
    if (!control->parent)
        return;
    CDC dc(control);
    const LRESULT result =
        SendMessageW(control->parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                     reinterpret_cast<LPARAM>(control));
    // The parent's handler may destroy the control, so it is checked before its paint state is
    // written.
    if (!IsWindow(control))
        return;
    const auto brush = reinterpret_cast<HBRUSH>(result);
    // A null brush means the parent chose none, and the button-face color is used; a hollow brush
    // leaves the control with no background.
    if (!brush)
        control->paint.background = GetSysColor(COLOR_BTNFACE);
    else if (brush->hollow)
        control->paint.background.reset();
    else
        control->paint.background = brush->color;
    // Text is transparent when the parent's handler set TRANSPARENT mode on the dc it received.
    control->paint.transparentText = dc.GetBkMode() == TRANSPARENT;
}
} // namespace

LRESULT StaticProc(HWND window, UINT message, WPARAM, LPARAM)
{
    switch (message)
    {
    case WM_PAINT:
        Paint(window);
        return 0;
    default:
        return 0;
    }
}
