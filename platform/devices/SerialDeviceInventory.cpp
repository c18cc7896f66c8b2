#include "platform/devices/SerialDeviceInventory.h"

#include "platform/devices/DeviceText.h"
#include "platform/res/Utf8.h"

#include <libudev.h>
#include <memory>
#include <string_view>

namespace
{

struct UdevUnref
{
    void operator()(udev* context) const { udev_unref(context); }
    void operator()(udev_enumerate* enumeration) const { udev_enumerate_unref(enumeration); }
    void operator()(udev_device* device) const { udev_device_unref(device); }
};
using UdevContext = std::unique_ptr<udev, UdevUnref>;
using UdevEnumeration = std::unique_ptr<udev_enumerate, UdevUnref>;
using UdevDevice = std::unique_ptr<udev_device, UdevUnref>;

std::optional<std::wstring> Description(udev_device* tty)
{
    // The product string that the USB device itself reports: exact, and present even where udevd
    // never ran. The parent belongs to the tty device and is not released here.
    if (udev_device* usb = udev_device_get_parent_with_subsystem_devtype(tty, "usb", "usb_device"))
    {
        if (const char* product = udev_device_get_sysattr_value(usb, "product"))
            return Utf8ToWide(product);
    }
    // udevd's copy of the same string. ID_MODEL would be mangled (blanks turned into "_", cut short).
    if (const char* encoded = udev_device_get_property_value(tty, "ID_MODEL_ENC"))
        return Utf8ToWide(DecodeUdevEscapes(encoded));
    return std::nullopt;
}

std::wstring PortName(udev_device* tty)
{
    const char* node = udev_device_get_devnode(tty);
    if (node == nullptr)
        return {};
    std::string_view path(node);
    constexpr std::string_view kDeviceFolder = "/dev/";
    if (path.starts_with(kDeviceFolder))
        path.remove_prefix(kDeviceFolder.size());
    return Utf8ToWide(path);
}

} // namespace

std::optional<std::vector<SerialDeviceInfo>> ListSerialDevices()
{
    const UdevContext context(udev_new());
    if (!context)
        return std::nullopt;
    const UdevEnumeration enumeration(udev_enumerate_new(context.get()));
    if (!enumeration || udev_enumerate_add_match_subsystem(enumeration.get(), "tty") < 0 ||
        udev_enumerate_scan_devices(enumeration.get()) < 0)
        return std::nullopt;

    std::vector<SerialDeviceInfo> devices;
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration.get()))
    {
        const UdevDevice device(udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)));
        if (!device)
            continue; // unplugged between the scan and this look-up
        devices.push_back({PortName(device.get()), Description(device.get())});
    }
    return devices;
}
