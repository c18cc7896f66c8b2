#pragma once
// The messages with which a page reports the end of its step to the frame: wParam nonzero for
// success (the wizard moves on), 0 for a failure after which the wizard ends.
#include "platform/ui/WinUser.h"

inline constexpr UINT WM_MODECHG_END = WM_USER + 100;
inline constexpr UINT WM_VERSIONUP_END = WM_USER + 101;
