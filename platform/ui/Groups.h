#pragma once
// Control groups of a dialog: a group starts at a control with WS_GROUP and runs up to the next
// control with WS_GROUP, in template (tab) order among the siblings.
#include "platform/ui/UiTypes.h"

#include <vector>

// The first control of the group that `control` belongs to.
HWND GroupLeader(HWND control);
// The radio buttons of the group that starts at `leader`, in order.
std::vector<HWND> RadioButtonsOfGroup(HWND leader);
bool IsRadioButton(HWND control);
bool IsCheckBox(HWND control);
bool IsPushButton(HWND control);
