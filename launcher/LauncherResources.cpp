/*
 * Builds the launcher's main dialog template in code and turns the embedded PNG into an icon
 * handle.
 */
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
    main.style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT;
    return main;
}

HICON LoadProgramIcon()
{
    // When the bytes cannot be read as an image, no icon is made and the caller gets null.
    const auto image = WholePngImage({kProgramIconPng, kProgramIconPngSize});
    return image ? CreateIconFromImage(*image) : nullptr;
}
