/*
 * Writes a kept link-area backup back to a controller. The file is loaded and checked first, then
 * a port is taken from the given name or from the one connected controller port, and only then is
 * the port opened. The areas move into a CComManager's backup strings for RestoreWLWR, which
 * clears them whatever its result. Each failure returns at once, so the file is removed only after
 * both areas were written.
 */
#include "comm/RestoreLinkAreas.h"

#include "comm/ComManager.h"
#include "comm/EnumComPorts.h"
#include "comm/LinkAreaBackup.h"
#include "comm/ResultCodes.h"
#include "platform/res/Utf8.h"
#include "platform/sys/PrivateFile.h"

#include <vector>

namespace
{

constexpr std::wstring_view kDevicePrefix = L"/dev/";

// The controller port when exactly one is connected; otherwise empty, with why in `message`.
std::wstring OnlyControllerPort(std::string& message)
{
    std::vector<std::wstring> portNames;
    std::vector<std::wstring> descriptions;
    EnumComPorts(portNames, descriptions);
    if (portNames.size() == 1)
        return portNames.front();
    // Writing the areas into another controller than the one they came from would overwrite its own.
    message = portNames.empty() ? "no controller is connected" : "more than one controller is connected";
    message += "; name the port with --port";
    return {};
}

} // namespace

int RestoreLinkAreasFromFile(const std::string& path, const std::wstring& portName, std::string& message)
{
    stLinkAreas areas;
    if (std::string problem = LoadLinkAreas(path, areas); !problem.empty())
    {
        message = "Nothing was written: " + problem;
        return kResultBackupFileUnusable;
    }
    // OpenPort puts "/dev/" in front of the name itself, so "/dev/ttyUSB0" is cut to "ttyUSB0";
    // the name "/dev/" alone becomes empty and is handled as if no name was given.
    std::wstring port =
        portName.starts_with(kDevicePrefix) ? portName.substr(kDevicePrefix.size()) : portName;
    if (port.empty())
    {
        port = OnlyControllerPort(message);
        if (port.empty())
        {
            message = "Nothing was written: " + message;
            return kResultNoControllerPort;
        }
    }

    CComManager link;
    int result = link.OpenPort(port);
    if (result != kResultOk)
    {
        message = "Nothing was written: the port " + WideToUtf8(port) + " cannot be opened (code " +
                  std::to_string(result) + "). The backup stays in " + path;
        return result;
    }
    link.m_strBkupWL = std::move(areas.wl);
    link.m_strBkupWR = std::move(areas.wr);
    result = link.RestoreWLWR();
    // The port is closed before the result is judged, so it is released on success and on failure
    // alike.
    link.ClosePort();
    if (result != kResultOk)
    {
        message = "The areas could not be written back to the controller on " + WideToUtf8(port) + " (code " +
                  std::to_string(result) + "). The backup stays in " + path;
        return result;
    }
    message = "WL0-WL1023 and WR0-WR2047 are back in the controller on " + WideToUtf8(port) + ".";
    // The areas are already in the controller, so a failed removal still returns kResultOk and
    // only shows in the message.
    if (std::string problem = RemoveFileDurably(path); !problem.empty())
        message += " The backup file could not be removed: " + problem;
    return kResultOk;
}
