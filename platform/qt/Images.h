#pragma once
// The model's images (a region of a PNG resource, with a colour drawn transparent) as pixmaps.
// Each image is decoded once; resources stay mapped for the process, so their addresses are
// stable keys.
#include "platform/ui/Image.h"

#include <QPixmap>
#include <map>
#include <tuple>

class ImageCache
{
  public:
    // A null pixmap for an image that is empty or not a PNG.
    QPixmap Pixmap(const ImageRef& image);

  private:
    using Key = std::tuple<const unsigned char*, std::size_t, LONG, LONG, LONG, LONG, long long>;
    std::map<Key, QPixmap> m_pixmaps;
};

QColor ToQColor(COLORREF colour);
