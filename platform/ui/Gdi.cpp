/*
 * Implements brushes and device contexts over the window model. A CDC never touches pixels; it
 * appends DrawOp entries to its target window's paint ops, each tagged with the window doing the
 * painting. Stock and system-colour brushes are function-local statics that live for the process.
 * Every CDC starts with one shared white default brush selected.
 */
#include "platform/ui/Gdi.h"

#include "platform/ui/Paint.h"
#include "platform/ui/WindowTree.h"

namespace
{
// The classic face colour of dialogs and buttons.
constexpr COLORREF kButtonFace = RGB(240, 240, 240);
constexpr COLORREF kWindowBackground = RGB(255, 255, 255);

GdiBrush MakeBrush(COLORREF color, bool hollow)
{
    GdiBrush brush;
    brush.color = color;
    brush.hollow = hollow;
    return brush;
}

// What a device context starts with selected.
CBrush& DefaultBrush()
{
    static CBrush brush(kWindowBackground);
    return brush;
}
} // namespace

HGDIOBJ GetStockObject(int index)
{
    // The only stock object served; being hollow, it makes PatBlt record nothing.
    static const GdiBrush null = MakeBrush(0, true);
    return index == NULL_BRUSH ? &null : nullptr;
}

COLORREF GetSysColor(int)
{
    // The index is ignored: every one yields the face colour.
    return kButtonFace;
}

HBRUSH GetSysColorBrush(int)
{
    static const GdiBrush face = MakeBrush(kButtonFace, false);
    return &face;
}

CBrush::CBrush(COLORREF color)
{
    CreateSolidBrush(color);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    // A brush is created once; a second call fails and keeps the first colour.
    if (m_created)
        return FALSE;
    m_brush.color = color;
    m_brush.hollow = false;
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateSysColorBrush(int index)
{
    return CreateSolidBrush(GetSysColor(index));
}

CDC::CDC(HWND target) : m_target(target), m_brush(&DefaultBrush()) {}

int CDC::SetBkMode(int mode)
{
    const int previous = m_bkMode;
    m_bkMode = mode;
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* previous = m_brush;
    // Selecting null restores the default brush, so m_brush is never null when PatBlt reads it.
    m_brush = brush ? brush : &DefaultBrush();
    return previous;
}

int CDC::GetClipBox(LPRECT rect) const
{
    if (!rect)
        return NULLREGION;
    *rect = IsWindow(m_target) ? CRect(CPoint(0, 0), CRect(m_target->rect).Size()) : CRect();
    return CRect(*rect).IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    if (rop != PATCOPY)
        return FALSE;
    HBRUSH brush = m_brush->GetSafeHandle();
    // A brush never created (null handle) or a hollow one fills nothing, yet the call still
    // reports success.
    if (!brush || brush->hollow)
        return TRUE;
    DrawOp op;
    op.kind = DrawOp::Kind::Fill;
    op.rect = CRect(x, y, x + width, y + height);
    op.color = brush->color;
    Record(op);
    return TRUE;
}

void CDC::DrawImage(const ImageRef& image, const RECT& where)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Image;
    op.rect = where;
    op.image = image;
    Record(op);
}

void CDC::Record(DrawOp op)
{
    // Drawing aimed at a destroyed window is dropped.
    if (!IsWindow(m_target))
        return;
    HWND painter = CurrentPainter();
    // Tags the op with the active painter, or with the target itself when none is active.
    op.painter = painter ? painter : m_target;
    m_target->paint.ops.push_back(op);
}
