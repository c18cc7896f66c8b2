/*
 * Paints a window's recorded drawing in two passes. The background and the window's own operations
 * go under the widget's content, and operations recorded by other windows go over it.
 */
#include "platform/qt/Painting.h"

#include "platform/ui/WindowState.h"

namespace
{
QRect ToQRect(const RECT& rect)
{
    // RECT's right and bottom edges are exclusive, so the width is right minus left.
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void Draw(QPainter& painter, const DrawOp& op, ImageCache& images)
{
    const QRect where = ToQRect(op.rect);
    if (op.kind == DrawOp::Kind::Fill)
    {
        painter.fillRect(where, ToQColor(op.color));
        return;
    }
    const QPixmap pixmap = images.Pixmap(op.image);
    if (pixmap.isNull())
        return;
    painter.save();
    // Clipping keeps an image larger than the operation's rectangle from spilling outside it.
    painter.setClipRect(where);
    painter.drawPixmap(where.topLeft(), pixmap);
    painter.restore();
}
} // namespace

void PaintUnderContent(QPainter& painter, const QWidget& widget, HWND window, ImageCache& images)
{
    if (window->paint.background)
        painter.fillRect(widget.rect(), ToQColor(*window->paint.background));
    for (const DrawOp& op : window->paint.ops)
        if (op.painter == window)
            Draw(painter, op, images);
}

void PaintOverContent(QPainter& painter, HWND window, ImageCache& images)
{
    for (const DrawOp& op : window->paint.ops)
        if (op.painter != window)
            Draw(painter, op, images);
}
