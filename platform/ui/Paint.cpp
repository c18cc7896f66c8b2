/*
 * Tracks which windows need painting and runs the paint of one window. PaintWindow clears the
 * window's flag and erases the draw operations it recorded before in itself and its children. It
 * then sends WM_PAINT while the window sits on a stack of painters. CurrentPainter reads the top
 * of that stack, so drawing made during a nested paint belongs to the inner window.
 */
#include "platform/ui/Paint.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/WinUser.h"
#include "platform/ui/WindowTree.h"

#include <vector>

namespace
{
std::vector<HWND>& Painters()
{
    static std::vector<HWND> painters;
    return painters;
}

void DropDrawingOf(HWND painter, HWND window)
{
    // Only ops tagged with this painter are removed, in the window and recursively its children,
    // so drawing by other painters stays.
    std::erase_if(window->paint.ops, [painter](const DrawOp& op) { return op.painter == painter; });
    for (const auto& child : window->children)
        DropDrawingOf(painter, child.get());
}

class PainterScope
{
  public:
    explicit PainterScope(HWND window) { Painters().push_back(window); }
    ~PainterScope() { Painters().pop_back(); }
    PainterScope(const PainterScope&) = delete;
    PainterScope& operator=(const PainterScope&) = delete;
};
} // namespace

void InvalidateWindow(HWND window)
{
    if (!IsWindow(window))
        return;
    window->paint.invalid = true;
    for (const auto& child : window->children)
        InvalidateWindow(child.get());
}

HWND FindWindowToPaint(HWND filter)
{
    // The order of AllWindows decides which invalid window comes out first.
    for (HWND window : AllWindows())
        if (window->paint.invalid && IsShownOnScreen(window) &&
            (!filter || window == filter || IsAncestorOf(filter, window)))
            return window;
    return nullptr;
}

void PaintWindow(HWND window)
{
    if (!IsWindow(window))
        return;
    // The flag is cleared before WM_PAINT, so an invalidation made by the paint handler itself
    // survives and causes a later repaint.
    window->paint.invalid = false;
    DropDrawingOf(window, window);
    {
        PainterScope scope(window);
        SendMessageW(window, WM_PAINT, 0, 0);
    }
    // The handler may destroy the window; the backend is told only if it still exists.
    if (IsWindow(window))
        NotifyWindowChanged(window, WindowChange::Painted);
}

HWND CurrentPainter()
{
    return Painters().empty() ? nullptr : Painters().back();
}
