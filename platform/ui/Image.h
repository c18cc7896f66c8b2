#pragma once
// Images as the window model holds them: a region of a PNG image from the resources, with an
// optional colour that is drawn transparent. Backends decode the PNG when they show it; the model
// itself only needs the sizes.
#include "platform/ui/UiTypes.h"

#include <optional>
#include <span>

struct ImageRef
{
    std::span<const unsigned char> png; // resource bytes; resources stay mapped for the process
    RECT source;                        // the part of the PNG that makes this image, in pixels
    std::optional<COLORREF> maskColor;  // pixels of this colour are transparent

    bool IsEmpty() const { return png.empty(); }
};

inline bool operator==(const ImageRef& a, const ImageRef& b)
{
    return a.png.data() == b.png.data() && a.png.size() == b.png.size() && a.source == b.source &&
           a.maskColor == b.maskColor;
}

// Width and height from the PNG header; nothing for data that is not a PNG header or for a side
// longer than 1,000,000 pixels, which no decoder shows.
std::optional<SIZE> PngSize(std::span<const unsigned char> png);

// A whole PNG resource as one image; nothing when `png` is not a PNG.
std::optional<ImageRef> WholePngImage(std::span<const unsigned char> png);

// Icons are images behind a handle. The layer owns every icon until DestroyIcon, so an icon the
// tool's code never destroys is not a leak.
struct IconObject
{
    ImageRef image;
};

HICON CreateIconFromImage(const ImageRef& image);
// The icon's image, or null for a handle that is not a live icon.
const ImageRef* GetIconImage(HICON icon);
BOOL DestroyIcon(HICON icon);

// Icon `name` (an integer id) from the resource chain. The module is not consulted: every
// module of the tool joins the chain.
HICON LoadIconW(HINSTANCE module, LPCWSTR name);

// A bitmap from the resources, for adding to image lists.
class CBitmap
{
  public:
    BOOL LoadBitmap(UINT id);
    BOOL DeleteObject();
    const ImageRef* GetImage() const { return m_image ? &*m_image : nullptr; }

  private:
    std::optional<ImageRef> m_image;
};
