#pragma once
// A dialog template as the window layer consumes it: the parsed form of a "DIALOG" resource.
// Positions and sizes are in dialog units, as in the resource.
#include "platform/res/WindowStyles.h"

#include <cstdint>
#include <string>
#include <vector>

struct DialogControlTemplate
{
    std::wstring className; // "Button", "ComboBox", "Static", "msctls_progress32", "SysAnimate32", "SysLink"
    int id = 0;
    std::wstring text;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t style = 0; // WS_* | BS_* | SS_* | CBS_* bits, numerically as the platform defines them
};

struct DialogTemplate
{
    std::wstring caption;
    std::wstring fontName;
    int fontPointSize = 9;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t style = 0; // WS_CHILD for pages, WS_POPUP|WS_CAPTION|WS_SYSMENU for the frame
    std::vector<DialogControlTemplate> controls; // in tab order
};
