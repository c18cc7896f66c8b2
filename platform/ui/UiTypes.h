#pragma once
// Handles and records that the window layer hands to the tool's code. A handle is a pointer to
// the layer's own object; the tool's code only passes it around.
#include "platform/WinDef.h"
#include "platform/ui/Geometry.h"

#include <string>

struct WindowState;
struct GdiObject;
struct GdiBrush;
struct IconObject;
struct ImageListObject;
class CDC;

using HWND = WindowState*;
using HDC = CDC*;
using HGDIOBJ = const GdiObject*;
using HBRUSH = const GdiBrush*;
using HICON = IconObject*;
using HIMAGELIST = ImageListObject*;
using COLORREF = DWORD;
using LPCTSTR = const wchar_t*;

// Texts of the window layer are wide strings.
using CString = std::wstring;

struct MSG
{
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};
using LPMSG = MSG*;

inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
inline constexpr BYTE GetRValue(COLORREF c)
{
    return static_cast<BYTE>(c & 0xFF);
}
inline constexpr BYTE GetGValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
inline constexpr BYTE GetBValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 16) & 0xFF);
}
