/*
 * Keeps image lists as heap objects owned by CImageList and handed out as HIMAGELIST pointers.
 * Create fixes the cell size and flags. Add either cuts a bitmap into cx-wide cells or copies an
 * icon's image. ImageList_Draw and ImageList_GetIcon look an image up by index through ImageAt.
 * Create must run before Add, which returns -1 on a list that was never created.
 */
#include "platform/ui/ImageList.h"

#include "platform/ui/Gdi.h"

#include <algorithm>

namespace
{
const ImageRef* ImageAt(HIMAGELIST list, int image)
{
    // A null list, a negative index or one past the end gives null, so both ImageList_Draw and
    // ImageList_GetIcon fail instead of reading outside the vector.
    if (!list || image < 0 || static_cast<std::size_t>(image) >= list->images.size())
        return nullptr;
    return &list->images[static_cast<std::size_t>(image)];
}
} // namespace

BOOL CImageList::Create(int cx, int cy, UINT flags, int, int)
{
    // A second Create on a live list fails, so DeleteImageList must run first; a zero or negative
    // size is refused.
    if (m_list || cx <= 0 || cy <= 0)
        return FALSE;
    m_list = std::make_unique<ImageListObject>();
    m_list->cx = cx;
    m_list->cy = cy;
    m_list->flags = flags;
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF maskColor)
{
    const ImageRef* source = bitmap ? bitmap->GetImage() : nullptr;
    if (!m_list || !source)
        return -1;
    const CRect whole(source->source);
    // Integer division drops a partial last piece: a 100-wide bitmap with cx 32 gives 3 images
    // covering x 0..96, and a bitmap narrower than cx gives none.
    const int count = whole.Width() / m_list->cx;
    if (count == 0)
        return -1;
    const int first = GetImageCount();
    for (int i = 0; i < count; ++i)
    {
        ImageRef piece = *source;
        const LONG left = whole.left + i * m_list->cx;
        // Each piece is cx wide and no taller than the bitmap, so a 16-high strip in a list with
        // cy 24 yields 16-high pieces.
        piece.source =
            CRect(left, whole.top, left + m_list->cx, whole.top + std::min<LONG>(m_list->cy, whole.Height()));
        if (m_list->flags & ILC_MASK)
            piece.maskColor = maskColor;
        m_list->images.push_back(piece);
    }
    // The new pieces take the indexes first through first+count-1.
    return first;
}

int CImageList::Add(HICON icon)
{
    const ImageRef* image = GetIconImage(icon);
    if (!m_list || !image)
        return -1;
    m_list->images.push_back(*image);
    return GetImageCount() - 1;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT at, UINT style)
{
    return ImageList_Draw(GetSafeHandle(), image, dc, at.x, at.y, style);
}

int CImageList::GetImageCount() const
{
    return m_list ? static_cast<int>(m_list->images.size()) : 0;
}

BOOL CImageList::DeleteImageList()
{
    const BOOL had = m_list ? TRUE : FALSE;
    m_list.reset();
    return had;
}

BOOL ImageList_Draw(HIMAGELIST list, int image, HDC dc, int x, int y, UINT)
{
    const ImageRef* picture = ImageAt(list, image);
    if (!picture || !dc)
        return FALSE;
    // The target rectangle is always the list's cx by cy at (x, y), whatever size the stored piece
    // has.
    dc->DrawImage(*picture, CRect(x, y, x + list->cx, y + list->cy));
    return TRUE;
}

HICON ImageList_GetIcon(HIMAGELIST list, int image, UINT)
{
    const ImageRef* picture = ImageAt(list, image);
    return picture ? CreateIconFromImage(*picture) : nullptr;
}
