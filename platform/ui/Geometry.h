/*
 * Plain aggregates with zero defaults and memberwise equality, plus classes derived from them so
 * that a CPoint, CSize or CRect passes wherever the plain struct is expected.
 */
#pragma once
// Points, sizes and rectangles in pixels, with the helper classes the tool's code uses.
#include <cstdint>

using LONG = std::int32_t;

struct POINT
{
    LONG x = 0;
    LONG y = 0;
};

struct SIZE
{
    LONG cx = 0;
    LONG cy = 0;
};

struct RECT
{
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

inline bool operator==(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}
inline bool operator==(const SIZE& a, const SIZE& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}
inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class CPoint : public POINT
{
  public:
    CPoint() = default;
    CPoint(LONG x0, LONG y0) : POINT{x0, y0} {}
    CPoint(const POINT& p) : POINT(p) {}
};

class CSize : public SIZE
{
  public:
    CSize() = default;
    CSize(LONG cx0, LONG cy0) : SIZE{cx0, cy0} {}
    CSize(const SIZE& s) : SIZE(s) {}
};

class CRect : public RECT
{
  public:
    CRect() = default;
    CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    // Origin plus extent: CPoint(2, 3) and CSize(10, 5) give {2, 3, 12, 8}.
    CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {left, top}; }
    // A zero or negative width or height counts as empty, so inverted rectangles are empty too.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    void OffsetRect(LONG dx, LONG dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // Lets a CRect be passed straight to functions taking LPRECT, such as CDC::GetClipBox.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
