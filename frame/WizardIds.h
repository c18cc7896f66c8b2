#pragma once
// Ids that the frame and its pages share: the pages (which are also their dialog template ids),
// the frame's buttons and the messages with which a page reports the end of its step.
#include "platform/ui/WinUser.h"

// Dialog templates of the frame and its pages.
inline constexpr UINT IDD_BASE_DLG = 8500;
inline constexpr int IDD_PRESETUP_DLG = 8501;
inline constexpr int IDD_CONNECT_DLG = 8502;
inline constexpr int IDD_MODECHK_DLG = 8503;
inline constexpr int IDD_VERUP_DLG = 8504;
inline constexpr int IDD_FINISH_DLG = 8505;

// Frame controls.
inline constexpr int IDC_STEP_PRESETUP = 8005; // the first step label; the pages sit to its right
inline constexpr int IDC_BTN_BACK = 8010;
inline constexpr int IDC_BTN_NEXT = 8011;
inline constexpr int IDC_BTN_TOP = 8012;

// Sent by a page to the frame when its step has ended: wParam nonzero for success (the wizard
// moves on), 0 for a failure after which the wizard ends.
inline constexpr UINT WM_MODECHG_END = WM_USER + 100;
inline constexpr UINT WM_VERSIONUP_END = WM_USER + 101;
