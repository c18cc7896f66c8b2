#pragma once
// Window and control style bits and the control class names that dialog templates carry. The
// numbers are the classic dialog-resource values, so a template reads like a resource script.
#include <cstdint>

// Window styles.
inline constexpr std::uint32_t WS_OVERLAPPED = 0x00000000u;
inline constexpr std::uint32_t WS_POPUP = 0x80000000u;
inline constexpr std::uint32_t WS_CHILD = 0x40000000u;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000u;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000u;
inline constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000u;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000u;
inline constexpr std::uint32_t WS_BORDER = 0x00800000u;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000u;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000u;
inline constexpr std::uint32_t WS_GROUP = 0x00020000u;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000u;

// Dialog styles.
inline constexpr std::uint32_t DS_SETFONT = 0x0040u;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080u;
inline constexpr std::uint32_t DS_CONTROL = 0x0400u;
inline constexpr std::uint32_t DS_CENTER = 0x0800u;

// Button styles; the low four bits select the kind of button.
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0000u;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001u;
inline constexpr std::uint32_t BS_CHECKBOX = 0x0002u;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x0003u;
inline constexpr std::uint32_t BS_RADIOBUTTON = 0x0004u;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x0009u;
inline constexpr std::uint32_t BS_TYPEMASK = 0x000Fu;
inline constexpr std::uint32_t BS_ICON = 0x0040u;
inline constexpr std::uint32_t BS_MULTILINE = 0x2000u;

// Static styles; the low five bits select the kind of static.
inline constexpr std::uint32_t SS_LEFT = 0x0000u;
inline constexpr std::uint32_t SS_CENTER = 0x0001u;
inline constexpr std::uint32_t SS_BITMAP = 0x000Eu;
inline constexpr std::uint32_t SS_ETCHEDHORZ = 0x0010u;
inline constexpr std::uint32_t SS_TYPEMASK = 0x001Fu;
inline constexpr std::uint32_t SS_NOTIFY = 0x0100u;
inline constexpr std::uint32_t SS_CENTERIMAGE = 0x0200u;
inline constexpr std::uint32_t SS_SUNKEN = 0x1000u;

// Combo box styles.
inline constexpr std::uint32_t CBS_DROPDOWNLIST = 0x0003u;
inline constexpr std::uint32_t CBS_HASSTRINGS = 0x0200u;

// Progress bar and animation styles.
inline constexpr std::uint32_t PBS_SMOOTH = 0x0001u;
inline constexpr std::uint32_t ACS_CENTER = 0x0001u;
inline constexpr std::uint32_t ACS_TRANSPARENT = 0x0002u;

// Control class names as templates spell them.
inline constexpr const wchar_t kClassButton[] = L"Button";
inline constexpr const wchar_t kClassStatic[] = L"Static";
inline constexpr const wchar_t kClassComboBox[] = L"ComboBox";
inline constexpr const wchar_t kClassProgress[] = L"msctls_progress32";
inline constexpr const wchar_t kClassAnimate[] = L"SysAnimate32";
inline constexpr const wchar_t kClassLink[] = L"SysLink"; // a link button that opens its URL

// The id of controls that nobody addresses (labels, separators).
inline constexpr int IDC_STATIC = -1;
