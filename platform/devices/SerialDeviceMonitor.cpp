#include "platform/devices/SerialDeviceMonitor.h"

#include <libudev.h>
#include <string_view>

struct CSerialDeviceMonitor::Listener
{
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;

    ~Listener()
    {
        if (monitor != nullptr)
            udev_monitor_unref(monitor);
        if (context != nullptr)
            udev_unref(context);
    }
};

CSerialDeviceMonitor::CSerialDeviceMonitor() = default;

CSerialDeviceMonitor::~CSerialDeviceMonitor() = default;

bool CSerialDeviceMonitor::Start()
{
    if (m_listener)
        return true;
    auto listener = std::make_unique<Listener>();
    listener->context = udev_new();
    if (listener->context == nullptr)
        return false;
    // The reports that udevd passes on once it has set a device up (its node and properties are
    // there by then), not the kernel's raw ones.
    listener->monitor = udev_monitor_new_from_netlink(listener->context, "udev");
    if (listener->monitor == nullptr ||
        udev_monitor_filter_add_match_subsystem_devtype(listener->monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(listener->monitor) < 0)
        return false;
    m_listener = std::move(listener);
    return true;
}

void CSerialDeviceMonitor::Stop()
{
    m_listener.reset();
}

bool CSerialDeviceMonitor::IsRunning() const
{
    return m_listener != nullptr;
}

int CSerialDeviceMonitor::Descriptor() const
{
    return m_listener ? udev_monitor_get_fd(m_listener->monitor) : -1;
}

bool CSerialDeviceMonitor::TakeChanges()
{
    if (!m_listener)
        return false;
    bool changed = false;
    // The descriptor is non-blocking: receiving stops when nothing more waits.
    while (udev_device* device = udev_monitor_receive_device(m_listener->monitor))
    {
        const char* action = udev_device_get_action(device);
        const std::string_view what = action != nullptr ? action : "";
        changed = changed || what == "add" || what == "remove";
        udev_device_unref(device);
    }
    return changed;
}
