#pragma once
// Finds the serial ports that belong to the controller, by the description its device reports.
#include "platform/devices/SerialDeviceInventory.h"

#include <optional>
#include <string>
#include <vector>

// True when the description begins with "TORVA PLC" or "Korvantis E" (exact case): the port
// belongs to a controller.
bool IsControllerDescription(const std::wstring& description);

// Fills the two index-aligned lists with the port name and the description of every serial port
// whose description begins with "TORVA PLC" or "Korvantis E" (exact case), in the order of the
// device inventory; a port is listed at most once. Both lists are emptied first, except when the
// inventory cannot be read at all: then nothing is known about the ports and the lists keep what
// they held.
void EnumComPorts(std::vector<std::wstring>& portNames, std::vector<std::wstring>& descriptions);

// The selection that EnumComPorts applies to the inventory it reads.
void SelectControllerPorts(const std::optional<std::vector<SerialDeviceInfo>>& inventory,
                           std::vector<std::wstring>& portNames, std::vector<std::wstring>& descriptions);
