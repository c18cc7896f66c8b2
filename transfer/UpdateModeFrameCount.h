#pragma once
// How many frames follow the opening frame of the update-mode switch.
#include <string>

// The frame count N for the controller's current generation and the value R (0 to 255) made from
// its reply and the opening frame's filler. For "V2", "V3", "V4" and "LC" N lies between 97 and
// 254; any other generation takes R as it is.
int UpdateModeFrameCount(const std::wstring& generation, unsigned r);
