#include "launcher/LauncherResources.h"

#include "launcher/ProgramIcon.h"
#include "platform/ui/Image.h"

#include <cstddef>

DialogTemplate MainDialogTemplate()
{
    DialogTemplate main;
    main.caption = L"Rz4Cpu_VersionUpTool";
    main.fontName = L"MS UI Gothic";
    main.fontPointSize = 9;
    main.cx = 119;
    main.cy = 51;
    // Not marked visible: the dialog hides itself and ends within its initialisation, and a
    // visible template would have it shown once more after that.
    main.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
    return main;
}

HICON LoadProgramIcon()
{
    const auto image = WholePngImage({kProgramIconPng, kProgramIconPngSize});
    return image ? CreateIconFromImage(*image) : nullptr;
}
