#pragma once
// Brushes and device contexts. Drawing through a device context is recorded into the window
// model (the target window's PaintState), where a backend picks it up.
#include "platform/ui/Image.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WinUser.h"
#include "platform/ui/WindowState.h"

struct GdiObject
{
    virtual ~GdiObject() = default;
};

struct GdiBrush : GdiObject
{
    COLORREF color = 0;
    bool hollow = false; // paints nothing: what is behind shows through
};

inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;

// NULL_BRUSH; null for other indexes.
HGDIOBJ GetStockObject(int index);
// The tool asks only for COLOR_BTNFACE, so every index gives the face colour.
COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

class CBrush
{
  public:
    CBrush() = default;
    explicit CBrush(COLORREF color);
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateSysColorBrush(int index);
    HBRUSH GetSafeHandle() const { return m_created ? &m_brush : nullptr; }
    operator HBRUSH() const { return GetSafeHandle(); }

  private:
    GdiBrush m_brush;
    bool m_created = false;
};

class CDC
{
  public:
    explicit CDC(HWND target);
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() { return this; }

    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    // Returns the brush selected before (select it back when done).
    CBrush* SelectObject(CBrush* brush);
    // The area drawing can reach: the target's client rectangle.
    int GetClipBox(LPRECT rect) const;
    // Only PATCOPY: fills with the selected brush.
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    void DrawImage(const ImageRef& image, const RECT& where);

  private:
    void Record(DrawOp op);

    HWND m_target;
    int m_bkMode = OPAQUE;
    CBrush* m_brush;
};
