/*
 * Picks the controller's serial ports out of the system's device inventory by how each device
 * description begins. EnumComPorts reads the inventory and hands it to SelectControllerPorts,
 * which fills the two lists side by side.
 */
#include "comm/EnumComPorts.h"

#include <algorithm>
#include <string_view>

namespace
{

// The texts with which the controller's maker begins the device description.
constexpr std::wstring_view kControllerDescriptionPrefixes[] = {L"TORVA PLC", L"Korvantis E"};

} // namespace

bool IsControllerDescription(const std::wstring& description)
{
    // Exact, case-sensitive prefix match, so "torva plc" does not count.
    return std::ranges::any_of(kControllerDescriptionPrefixes,
                               [&](std::wstring_view prefix) { return description.starts_with(prefix); });
}

void SelectControllerPorts(const std::optional<std::vector<SerialDeviceInfo>>& inventory,
                           std::vector<std::wstring>& portNames, std::vector<std::wstring>& descriptions)
{
    if (!inventory)
        return;
    portNames.clear();
    descriptions.clear();
    for (const SerialDeviceInfo& device : *inventory)
    {
        // A device that reports no description is skipped.
        if (device.description && IsControllerDescription(*device.description))
        {
            portNames.push_back(device.portName);
            descriptions.push_back(*device.description);
        }
    }
}

void EnumComPorts(std::vector<std::wstring>& portNames, std::vector<std::wstring>& descriptions)
{
    SelectControllerPorts(ListSerialDevices(), portNames, descriptions);
}
