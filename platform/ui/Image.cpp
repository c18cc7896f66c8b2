/*
 * Reads PNG headers from resource bytes to make ImageRefs that cover a whole image. It also keeps
 * icons in a process-wide list whose entry addresses serve as the handles. Icons and bitmaps are
 * found by integer id in the resource chain under their resource type. Nothing beyond the header's
 * width and height is decoded here.
 */
#include "platform/ui/Image.h"

#include "platform/res/Module.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Anything shorter cannot hold both size fields.
constexpr std::size_t kPngHeaderEnd = 24; // signature, IHDR length and tag, width, height
// The PNG decoders refuse a side beyond a million pixels by default, so no such image is ever
// shown. Taken at its word, such a header would make an image list cut a strip into billions of
// pieces.
constexpr std::uint32_t kMaxPngSide = 1'000'000;

std::uint32_t ReadBigEndian32(std::span<const unsigned char> bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | bytes[at + i];
    return v;
}

// Icons live here until DestroyIcon.
std::vector<std::unique_ptr<IconObject>>& Icons()
{
    // Holding unique_ptrs keeps each IconObject at a fixed address as the vector grows, so a
    // handle stays valid until its entry is erased.
    static std::vector<std::unique_ptr<IconObject>> icons;
    return icons;
}

std::optional<ImageRef> ResourceImage(std::uint32_t id, std::string_view type)
{
    return WholePngImage(FindChainResource(id, type));
}
} // namespace

std::optional<SIZE> PngSize(std::span<const unsigned char> png)
{
    if (png.size() < kPngHeaderEnd ||
        !std::equal(std::begin(kPngSignature), std::end(kPngSignature), png.begin()))
        return std::nullopt;
    static constexpr unsigned char kHeaderTag[] = {'I', 'H', 'D', 'R'};
    // The first chunk's tag follows the 8-byte signature and the 4-byte chunk length, at offset
    // 12.
    if (!std::equal(std::begin(kHeaderTag), std::end(kHeaderTag), png.begin() + 12))
        return std::nullopt;
    // Width at offset 16 and height at offset 20, both big-endian.
    const std::uint32_t width = ReadBigEndian32(png, 16);
    const std::uint32_t height = ReadBigEndian32(png, 20);
    // A side of exactly the limit still passes.
    if (width > kMaxPngSide || height > kMaxPngSide)
        return std::nullopt;
    return SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
}

std::optional<ImageRef> WholePngImage(std::span<const unsigned char> png)
{
    const auto size = PngSize(png);
    if (!size)
        return std::nullopt;
    // Covers the whole image with no mask colour; the span refers to the caller's bytes.
    return ImageRef{png, RECT{0, 0, size->cx, size->cy}, std::nullopt};
}

HICON CreateIconFromImage(const ImageRef& image)
{
    // The handle is the address of the new IconObject.
    Icons().push_back(std::make_unique<IconObject>(IconObject{image}));
    return Icons().back().get();
}

const ImageRef* GetIconImage(HICON icon)
{
    const auto& icons = Icons();
    const auto it =
        std::find_if(icons.begin(), icons.end(), [icon](const auto& p) { return p.get() == icon; });
    // Unknown or already destroyed handles give null.
    return it == icons.end() ? nullptr : &(*it)->image;
}

BOOL DestroyIcon(HICON icon)
{
    auto& icons = Icons();
    const auto it =
        std::find_if(icons.begin(), icons.end(), [icon](const auto& p) { return p.get() == icon; });
    if (it == icons.end())
        return FALSE;
    icons.erase(it);
    return TRUE;
}

HICON LoadIconW(HINSTANCE, LPCWSTR name)
{
    // Only integer ids are looked up; a string name gives no icon.
    if (!IS_INTRESOURCE(name))
        return nullptr;
    const auto image =
        ResourceImage(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(name)), "ICON");
    return image ? CreateIconFromImage(*image) : nullptr;
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    // A failed load also clears any image loaded before.
    m_image = ResourceImage(id, "BITMAP");
    return m_image ? TRUE : FALSE;
}

BOOL CBitmap::DeleteObject()
{
    // Reports whether there was an image to drop, so a second call returns FALSE.
    const BOOL had = m_image ? TRUE : FALSE;
    m_image.reset();
    return had;
}
