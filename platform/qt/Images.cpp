/*
 * Decodes a region of a PNG into a pixmap and makes the mask colour fully transparent. Results are
 * cached by resource address, size, source rectangle and mask.
 */
#include "platform/qt/Images.h"

#include <QImage>

namespace
{
QPixmap Decode(const ImageRef& image)
{
    if (image.IsEmpty())
        return {};
    QImage whole;
    if (!whole.loadFromData(image.png.data(), static_cast<int>(image.png.size()), "PNG"))
        return {};
    const CRect source(image.source);
    QImage piece = whole.copy(source.left, source.top, source.Width(), source.Height())
                       .convertToFormat(QImage::Format_ARGB32);
    // Pixels are compared with alpha forced to opaque, so a semi-transparent pixel with the mask's
    // RGB is cleared as well.
    if (image.maskColor)
    {
        const QRgb masked = ToQColor(*image.maskColor).rgb();
        for (int y = 0; y < piece.height(); ++y)
        {
            auto* line = reinterpret_cast<QRgb*>(piece.scanLine(y));
            for (int x = 0; x < piece.width(); ++x)
                if ((line[x] | 0xFF000000u) == masked)
                    line[x] = 0;
        }
    }
    return QPixmap::fromImage(piece);
}
} // namespace

QPixmap ImageCache::Pixmap(const ImageRef& image)
{
    // -1 stands for no mask, and no COLORREF value widened to long long can equal it.
    const long long mask = image.maskColor ? static_cast<long long>(*image.maskColor) : -1;
    const Key key{image.png.data(),
                  image.png.size(),
                  image.source.left,
                  image.source.top,
                  image.source.right,
                  image.source.bottom,
                  mask};
    const auto found = m_pixmaps.find(key);
    if (found != m_pixmaps.end())
        return found->second;
    // A failed decode is cached too, as a null pixmap.
    return m_pixmaps.emplace(key, Decode(image)).first->second;
}

QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}
