#pragma once
// The look of the extended controls (link buttons and the like), chosen for the whole process. The
// layer keeps only the choice: the display backend draws every control in the desktop's style, so
// there is no look object to hold, and releasing the look returns to the plain one.
#include "platform/WinDef.h"

// Makes the themed look the default.
void SetThemedLookDefault();
// Lets extended buttons take the desktop theme (TRUE) or not.
void EnableButtonTheming(BOOL enable);
// Gives the look up: the plain look again. Button theming is a switch of its own and stays.
void ReleaseLook();

bool IsThemedLookSet();
bool IsButtonThemingEnabled();
