#include "tests/support/MockSerialTestbed.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <umockdev.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

// umockdev routes every ioctl() on a mocked node to a handler; without one, tty requests such
// as TIOCEXCL fail with ENOTTY. This one runs the request on the real pseudo-terminal. umockdev
// calls it on its testbed worker thread, which iterates its own main context, so the test thread
// needs no GLib main loop and may block in the code under test.
gboolean RunIoctlOnPseudoTerminal(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer)
{
    int error = 0;
    GError* failure = nullptr;
    const int result = umockdev_ioctl_client_execute(client, &error, &failure);
    if (failure != nullptr)
    {
        g_error_free(failure);
        umockdev_ioctl_client_complete(client, -1, EIO);
        return TRUE;
    }
    umockdev_ioctl_client_complete(client, result, error);
    return TRUE;
}

bool RunsUnderPreload()
{
    const char* preload = std::getenv("LD_PRELOAD");
    return preload != nullptr &&
           std::string_view(preload).find("libumockdev-preload") != std::string_view::npos;
}

std::string UsbDevicePath(std::size_t index)
{
    return "/devices/pci0000:00/0000:00:14.0/usb1/1-" + std::to_string(index + 1);
}

// The sysfs path of the tty device, below /sys.
std::string TtyPath(const MockSerialDevice& device, std::size_t index)
{
    if (device.usb)
        return UsbDevicePath(index) + "/1-" + std::to_string(index + 1) + ":1.0/tty/" + device.nodeName;
    return "/devices/platform/serial8250/tty/" + device.nodeName;
}

// The record text of one device and its parents, in umockdev's record format (P: device path,
// E: udev property, A: sysfs attribute, N: device node). Majors and minors follow the kernel's
// numbering for USB-serial (188) and built-in (4, from minor 64) ports.
std::string DeviceRecord(const MockSerialDevice& device, std::size_t index)
{
    std::string record;
    const std::string ttyPath = TtyPath(device, index);
    std::string deviceNumber;
    if (device.usb)
    {
        const std::string usbDevicePath = UsbDevicePath(index);
        const std::string interfacePath = usbDevicePath + "/1-" + std::to_string(index + 1) + ":1.0";
        record += "P: " + usbDevicePath + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n\n";
        record += "P: " + interfacePath + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\n\n";
        deviceNumber = "188:" + std::to_string(index);
    }
    else
    {
        deviceNumber = "4:" + std::to_string(64 + index);
    }
    record += "P: " + ttyPath + "\nN: " + device.nodeName + "\nE: SUBSYSTEM=tty\nE: DEVNAME=/dev/" +
              device.nodeName + "\n";
    if (device.modelEnc)
        record += "E: ID_MODEL_ENC=" + *device.modelEnc + "\n";
    record += "A: dev=" + deviceNumber + "\n\n";
    return record;
}

bool HasLineBreak(const std::optional<std::string>& text)
{
    return text && text->find('\n') != std::string::npos;
}

// Opens the terminal side of the pseudo-terminal behind a mocked node by its own /dev/pts name,
// which umockdev does not redirect.
int OpenTerminalSide(int master)
{
    char name[64];
    if (master < 0 || ptsname_r(master, name, sizeof name) != 0)
        return -1;
    return open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

void ThrowIfFailed(bool succeeded, GError* failure, const std::string& what)
{
    if (succeeded)
        return;
    const std::string message = failure != nullptr ? failure->message : "unknown error";
    g_clear_error(&failure);
    throw std::runtime_error(what + ": " + message);
}

} // namespace

MockSerialDevice MockSerialDevice::Usb(std::string nodeName, std::optional<std::string> product)
{
    return {std::move(nodeName), true, std::move(product), std::nullopt};
}

MockSerialDevice MockSerialDevice::BuiltIn(std::string nodeName)
{
    return {std::move(nodeName), false, std::nullopt, std::nullopt};
}

MockSerialDevice MockSerialDevice::WithModelEnc(std::string encoded) const
{
    MockSerialDevice device = *this;
    device.modelEnc = std::move(encoded);
    return device;
}

struct MockSerialTestbed::Testbed
{
    UMockdevTestbed* bed = umockdev_testbed_new();
    UMockdevIoctlBase* ioctlHandler = umockdev_ioctl_base_new();
    struct Added
    {
        std::string nodeName;
        std::string ttyPath; // sysfs path below /sys
        int heldTerminalSide;
    };
    std::vector<Added> devices;
    std::size_t made = 0; // devices made so far, also those unplugged since

    ~Testbed()
    {
        for (const Added& device : devices)
            close(device.heldTerminalSide);
        g_object_unref(bed);
        g_object_unref(ioctlHandler);
    }

    void Add(const MockSerialDevice& device);
    // The preload connects to a node's ioctl handler before every open of the node, and keeps that
    // connection when the open fails: a node that is gone must lose its handler, or the opens the
    // code under test keeps trying fill the preload's table of descriptors.
    void DetachIoctl(const std::string& nodeName)
    {
        umockdev_testbed_detach_ioctl(bed, ("/dev/" + nodeName).c_str(), nullptr);
        gchar* root = umockdev_testbed_get_root_dir(bed);
        unlink((std::string(root) + "/ioctl/_default").c_str());
        g_free(root);
    }
};

MockSerialTestbed::MockSerialTestbed(const std::vector<MockSerialDevice>& devices)
{
    if (!RunsUnderPreload())
        throw std::runtime_error("mocked serial devices need LD_PRELOAD=libumockdev-preload.so.0");
    testbed_ = std::make_unique<Testbed>();
    g_signal_connect(testbed_->ioctlHandler, "handle-ioctl", G_CALLBACK(RunIoctlOnPseudoTerminal), nullptr);

    for (const MockSerialDevice& device : devices)
        testbed_->Add(device);
}

void MockSerialTestbed::Testbed::Add(const MockSerialDevice& device)
{
    const std::size_t index = made++;
    if (device.nodeName.empty() || HasLineBreak(device.modelEnc) || (!device.usb && device.usbProduct))
        throw std::runtime_error("malformed mocked serial device " + device.nodeName);

    const std::string record = DeviceRecord(device, index);
    GError* failure = nullptr;
    ThrowIfFailed(umockdev_testbed_add_from_string(bed, record.c_str(), &failure), failure,
                  "umockdev rejected " + device.nodeName);
    // Written as an attribute file rather than a record line, so that any text arrives as it
    // stands; the kernel ends sysfs text with a line feed.
    if (device.usbProduct)
        umockdev_testbed_set_attribute(bed, ("/sys" + UsbDevicePath(index)).c_str(), "product",
                                       (*device.usbProduct + "\n").c_str());

    const std::string node = "/dev/" + device.nodeName;
    ThrowIfFailed(umockdev_testbed_attach_ioctl(bed, node.c_str(), ioctlHandler, &failure), failure,
                  "cannot serve ioctl on " + node);

    // Held open like a plugged-in cable, so that the master end does not see a hang-up each
    // time the code under test closes the port between two steps.
    const int terminal = OpenTerminalSide(umockdev_testbed_get_dev_fd(bed, node.c_str()));
    if (terminal < 0)
        throw std::runtime_error("cannot hold the terminal side of " + node);
    devices.push_back(Added{device.nodeName, "/sys" + TtyPath(device, index), terminal});
}

void MockSerialTestbed::Plug(const MockSerialDevice& device)
{
    testbed_->Add(device);
    umockdev_testbed_uevent(testbed_->bed, testbed_->devices.back().ttyPath.c_str(), "add");
}

void MockSerialTestbed::Unplug(const std::string& nodeName)
{
    auto& devices = testbed_->devices;
    const auto device = std::find_if(devices.begin(), devices.end(),
                                     [&](const Testbed::Added& added) { return added.nodeName == nodeName; });
    if (device == devices.end())
        throw std::runtime_error("no mocked serial device " + nodeName);
    // The line goes with the cable: whoever still has the port open sees it hung up. The master's
    // descriptor stays valid for the testbed, which closes it at the end.
    const int master = MasterFd(nodeName);
    umockdev_testbed_uevent(testbed_->bed, device->ttyPath.c_str(), "remove");
    umockdev_testbed_remove_device(testbed_->bed, device->ttyPath.c_str());
    testbed_->DetachIoctl(nodeName);
    close(device->heldTerminalSide);
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (master >= 0 && nothing >= 0)
        dup2(nothing, master);
    if (nothing >= 0)
        close(nothing);
    devices.erase(device);
}

void MockSerialTestbed::RemoveNode(const std::string& nodeName)
{
    gchar* root = umockdev_testbed_get_root_dir(testbed_->bed);
    const std::string node = std::string(root) + "/dev/" + nodeName;
    g_free(root);
    if (unlink(node.c_str()) != 0)
        throw std::runtime_error("cannot remove the node of " + nodeName);
    testbed_->DetachIoctl(nodeName);
}

MockSerialTestbed::~MockSerialTestbed() = default;

int MockSerialTestbed::MasterFd(const std::string& nodeName) const
{
    return umockdev_testbed_get_dev_fd(testbed_->bed, ("/dev/" + nodeName).c_str());
}
