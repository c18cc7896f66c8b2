#pragma once
// The object that receives a window's messages while no C++ object of the tool is bound to it:
// an object of the control class that fits the window's kind, so GetDlgItem's result can be
// used as that control.
#include "platform/ui/WindowState.h"

#include <memory>

std::unique_ptr<CWnd, CWndDeleter> MakeStandIn(HWND window);
