#pragma once
// Image lists: images of one size, taken from bitmaps (cut into pieces of that size) or icons,
// drawn by index into a device context.
#include "platform/ui/Image.h"
#include "platform/ui/UiTypes.h"

#include <memory>
#include <vector>

class CDC;

struct ImageListObject
{
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    std::vector<ImageRef> images;
};

class CImageList
{
  public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // `flags`: ILC_COLOR32, ILC_MASK. The initial size and growth are accepted for form.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // Adds every cx-wide piece of the bitmap; with ILC_MASK, `maskColor` is drawn transparent.
    // Returns the index of the first image added, or -1.
    int Add(CBitmap* bitmap, COLORREF maskColor);
    int Add(HICON icon);
    BOOL Draw(CDC* dc, int image, POINT at, UINT style);
    int GetImageCount() const;
    BOOL DeleteImageList();

    HIMAGELIST GetSafeHandle() const { return m_list.get(); }
    operator HIMAGELIST() const { return GetSafeHandle(); }

  private:
    std::unique_ptr<ImageListObject> m_list;
};

BOOL ImageList_Draw(HIMAGELIST list, int image, HDC dc, int x, int y, UINT style);
HICON ImageList_GetIcon(HIMAGELIST list, int image, UINT flags);
