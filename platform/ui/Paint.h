#pragma once
// Painting: which windows need it, and the paint of one window. Drawing is recorded in the window
// model (PaintState), where backends find it.
#include "platform/ui/UiTypes.h"

// Marks `window` and everything inside it for painting (child windows are not clipped out).
void InvalidateWindow(HWND window);
// The first window, parents first, that is shown and needs painting, within `filter` (null: any).
HWND FindWindowToPaint(HWND filter);
// Paints `window` now: drops what its last paint drew, sends WM_PAINT, tells the backend.
void PaintWindow(HWND window);
// The window whose paint is running (drawing made now belongs to it), or null.
HWND CurrentPainter();
