// The inventory read through libudev from devices mocked with umockdev.
#include "platform/devices/SerialDeviceInventory.h"

#include "tests/support/MockSerialTestbed.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

TEST(ListSerialDevices, TakesTheUsbProductStringAndFallsBackToUdevsCopy)
{
    const MockSerialTestbed testbed(std::vector<MockSerialDevice>{
        MockSerialDevice::Usb("ttyUSB0", "TORVA PLC Port 2"),
        MockSerialDevice::Usb("ttyUSB1", "Korvantis E \xc3\x9c"
                                         "bertragung"),
        MockSerialDevice::Usb("ttyACM0", std::nullopt).WithModelEnc("Korvantis\\x20E\\x20Link"),
        MockSerialDevice::Usb("ttyACM1", "Adapter Product").WithModelEnc("Other\\x20Text"),
        MockSerialDevice::Usb("ttyUSB2", std::nullopt),
        MockSerialDevice::BuiltIn("ttyS1").WithModelEnc("Modem\\x20Card"),
        MockSerialDevice::BuiltIn("ttyS0"),
    });

    const std::vector<SerialDeviceInfo> expected = {
        {L"ttyUSB0", L"TORVA PLC Port 2"},             // without the line feed that ends sysfs text
        {L"ttyUSB1", L"Korvantis E \u00dcbertragung"}, // UTF-8 decoded
        {L"ttyACM0", L"Korvantis E Link"},             // no product string: udev's copy, decoded
        {L"ttyACM1", L"Adapter Product"},              // the product string wins over udev's copy
        {L"ttyUSB2", std::nullopt},                    // a USB device that reports nothing
        {L"ttyS0", std::nullopt},                      // built-in port
        {L"ttyS1", L"Modem Card"},                     // udev's copy also without a USB parent
    };
    EXPECT_EQ(ListSerialDevices(), expected);
}

TEST(ListSerialDevices, ASystemWithoutSerialDevicesIsAnEmptyInventoryNotAFailure)
{
    const MockSerialTestbed testbed(std::vector<MockSerialDevice>{});
    EXPECT_EQ(ListSerialDevices(), std::vector<SerialDeviceInfo>{});
}

} // namespace
