#pragma once
// The serial-device inventory: every tty device that the system knows, in the order in which the
// device manager enumerates them (by device path, so the order is stable from call to call).
#include <optional>
#include <string>
#include <vector>

struct SerialDeviceInfo
{
    // The device node below /dev, for example "ttyUSB0"; empty for a device without a node.
    std::wstring portName;
    // What the device says it is: the product string of its USB device (sysfs "product"), or
    // udev's copy of it (ID_MODEL_ENC) where sysfs has none. None for a device that reports neither,
    // such as a built-in port.
    std::optional<std::wstring> description;

    bool operator==(const SerialDeviceInfo&) const = default;
};

// Lists the tty devices. Returns nothing when the inventory cannot be read at all (no udev context,
// enumeration failed), which callers must tell apart from a system without serial devices.
std::optional<std::vector<SerialDeviceInfo>> ListSerialDevices();
