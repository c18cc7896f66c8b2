#include "tests/support/MockSerialTestbed.h"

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

// The record text of one device and its parents, in umockdev's record format (P: device path,
// E: udev property, A: sysfs attribute, N: device node). Majors and minors follow the kernel's
// numbering for USB-serial (188) and built-in (4, from minor 64) ports.
std::string DeviceRecord(const MockSerialDevice& device, std::size_t index)
{
    std::string record;
    std::string ttyPath;
    std::string deviceNumber;
    if (device.usb)
    {
        const std::string usbDevicePath = UsbDevicePath(index);
        const std::string interfacePath = usbDevicePath + "/1-" + std::to_string(index + 1) + ":1.0";
        record += "P: " + usbDevicePath + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n\n";
        record += "P: " + interfacePath + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\n\n";
        ttyPath = interfacePath + "/tty/" + device.nodeName;
        deviceNumber = "188:" + std::to_string(index);
    }
    else
    {
        ttyPath = "/devices/platform/serial8250/tty/" + device.nodeName;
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
    std::vector<int> heldTerminalSides;

    ~Testbed()
    {
        for (const int terminal : heldTerminalSides)
            close(terminal);
        g_object_unref(bed);
        g_object_unref(ioctlHandler);
    }
};

MockSerialTestbed::MockSerialTestbed(const std::vector<MockSerialDevice>& devices)
{
    if (!RunsUnderPreload())
        throw std::runtime_error("mocked serial devices need LD_PRELOAD=libumockdev-preload.so.0");
    testbed_ = std::make_unique<Testbed>();
    g_signal_connect(testbed_->ioctlHandler, "handle-ioctl", G_CALLBACK(RunIoctlOnPseudoTerminal), nullptr);

    for (std::size_t index = 0; index < devices.size(); ++index)
    {
        const MockSerialDevice& device = devices[index];
        if (device.nodeName.empty() || HasLineBreak(device.modelEnc) || (!device.usb && device.usbProduct))
            throw std::runtime_error("malformed mocked serial device " + device.nodeName);

        const std::string record = DeviceRecord(device, index);
        GError* failure = nullptr;
        ThrowIfFailed(umockdev_testbed_add_from_string(testbed_->bed, record.c_str(), &failure), failure,
                      "umockdev rejected " + device.nodeName);
        // Written as an attribute file rather than a record line, so that any text arrives as it
        // stands; the kernel ends sysfs text with a line feed.
        if (device.usbProduct)
            umockdev_testbed_set_attribute(testbed_->bed, ("/sys" + UsbDevicePath(index)).c_str(), "product",
                                           (*device.usbProduct + "\n").c_str());

        const std::string node = "/dev/" + device.nodeName;
        ThrowIfFailed(
            umockdev_testbed_attach_ioctl(testbed_->bed, node.c_str(), testbed_->ioctlHandler, &failure),
            failure, "cannot serve ioctl on " + node);

        // Held open like a plugged-in cable, so that the master end does not see a hang-up each
        // time the code under test closes the port between two steps.
        const int terminal = OpenTerminalSide(MasterFd(device.nodeName));
        if (terminal < 0)
            throw std::runtime_error("cannot hold the terminal side of " + node);
        testbed_->heldTerminalSides.push_back(terminal);
    }
}

MockSerialTestbed::~MockSerialTestbed() = default;

int MockSerialTestbed::MasterFd(const std::string& nodeName) const
{
    return umockdev_testbed_get_dev_fd(testbed_->bed, ("/dev/" + nodeName).c_str());
}
