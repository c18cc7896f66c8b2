#pragma once
// The basic types and constants that the window, resource and module layer shares, in the names
// the tool's code is written against. Plain aliases: nothing here touches the operating system.
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPCWSTR = const wchar_t*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// A loaded module (language library, the tool's own library); opaque outside platform/res.
struct Rz4Module;
using HMODULE = Rz4Module*;
using HINSTANCE = HMODULE;

// Integer resource names and types travel in a pointer, as the resource functions expect them.
inline LPCWSTR MAKEINTRESOURCEW(std::uintptr_t id)
{
    return reinterpret_cast<LPCWSTR>(id);
}
inline bool IS_INTRESOURCE(LPCWSTR p)
{
    return (reinterpret_cast<std::uintptr_t>(p) >> 16) == 0;
}

// Dialog result ids.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDRETRY = 4;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
