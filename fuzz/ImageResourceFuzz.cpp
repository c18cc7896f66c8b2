// Arbitrary bytes as the bitmap and icon resources of a module in the chain, loaded and cut into
// an image list as the wizard's frame does with its step images and icon. Only a PNG header is
// read from the bytes (the display decodes the rest); it must be read without going outside them,
// and a header of any size must make an image list of whole pieces inside the image.
#include "fuzz/FuzzRequire.h"
#include "fuzz/FuzzResources.h"
#include "platform/res/Module.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/WinUser.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{

constexpr std::uint32_t kImageId = 8105;
constexpr int kPieceSize = 16;

// The module of this program, with one bitmap and one icon whose bytes each run puts in place.
Rz4Resource g_entries[] = {{"BITMAP", kImageId, nullptr, 0}, {"ICON", kImageId, nullptr, 0}};
const Rz4ResourceTable kTable = {kRz4ResourceTableVersion, 2, g_entries};

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom && inner.left <= inner.right && inner.top <= inner.bottom;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const HMODULE module = RegisterOwnResourceTable(&kTable);
    Require(module != nullptr);

    const auto bytes = PutInputIntoResources(g_entries, data, size);

    CBitmap strip;
    const bool loaded = strip.LoadBitmap(kImageId) != FALSE;
    Require(loaded == PngSize({bytes.get(), size}).has_value());
    CImageList pieces;
    Require(pieces.Create(kPieceSize, kPieceSize, ILC_COLOR32 | ILC_MASK, 0, 1) != FALSE);
    const int first = pieces.Add(&strip, RGB(255, 255, 255));
    if (first >= 0)
    {
        const RECT whole = strip.GetImage()->source;
        Require(whole.left == 0 && whole.top == 0 && whole.right >= 0 && whole.bottom >= 0);
        Require(pieces.GetImageCount() == whole.right / kPieceSize);
        for (const ImageRef& piece : pieces.GetSafeHandle()->images)
            Require(Inside(piece.source, whole) && piece.source.right - piece.source.left == kPieceSize);
    }

    const HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(kImageId));
    Require((icon != nullptr) == loaded);
    if (icon != nullptr)
    {
        Require(pieces.Add(icon) >= 0);
        Require(DestroyIcon(icon) != FALSE);
    }
    pieces.DeleteImageList();
    strip.DeleteObject();
    return 0;
}
