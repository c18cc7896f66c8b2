#pragma once
// Serial devices mocked with umockdev, for tests that run under the umockdev preload
// (see Rz4UdevTest.cmake). While a MockSerialTestbed lives, libudev in this process sees exactly
// its devices, and every device node /dev/<node> is a pseudo-terminal whose master end the test
// holds: whatever the code under test writes to the port can be read there, and what the test
// writes there is the port's input. Only one testbed may live at a time in a process.
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct MockSerialDevice
{
    std::string nodeName;                  // "ttyUSB0", "ttyS0": the node below /dev
    bool usb = true;                       // false: a built-in port without a USB parent
    std::optional<std::string> usbProduct; // product string of the USB device; none: it reports none
    std::optional<std::string> modelEnc;   // udev property ID_MODEL_ENC of the tty, in udev's "\x20" form

    // A port of a USB device that reports `product`, or no product string at all.
    static MockSerialDevice Usb(std::string nodeName, std::optional<std::string> product);
    // A built-in port: no USB parent, no product string.
    static MockSerialDevice BuiltIn(std::string nodeName);
    // The same device with udev's property ID_MODEL_ENC on its tty.
    MockSerialDevice WithModelEnc(std::string encoded) const;
};

class MockSerialTestbed
{
  public:
    // Builds the devices. libudev enumerates them by sysfs path: the USB devices first, in the
    // order given (up to nine of them), then the built-in ports by node name. Throws
    // std::runtime_error when the process does not run under the preload or a device is malformed.
    explicit MockSerialTestbed(const std::vector<MockSerialDevice>& devices);
    ~MockSerialTestbed();
    MockSerialTestbed(const MockSerialTestbed&) = delete;
    MockSerialTestbed& operator=(const MockSerialTestbed&) = delete;

    // Plugs in one more device while the testbed lives (it sorts after those made before) and
    // reports it added, as the device manager would.
    void Plug(const MockSerialDevice& device);
    // Reports the device removed and takes it away, node included.
    void Unplug(const std::string& nodeName);

    // Takes the device node away while the device stays listed: the port can no longer be opened.
    void RemoveNode(const std::string& nodeName);

    // Master end of the pseudo-terminal behind /dev/<nodeName>, or -1 for a node the testbed does
    // not have. The testbed owns it; do not close it. The testbed also holds the terminal side
    // open, so the master never sees a hang-up, also while the code under test has the port closed.
    int MasterFd(const std::string& nodeName) const;

  private:
    struct Testbed;
    std::unique_ptr<Testbed> testbed_;
};
