// Controller ports found among serial devices mocked with umockdev: the real inventory and the
// prefix rule together.
#include "comm/EnumComPorts.h"

#include "tests/support/MockSerialTestbed.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{

// One mocked inventory, with the port names and descriptions EnumComPorts must report for it, in
// that order.
struct InventoryCase
{
    const char* name;
    std::vector<MockSerialDevice> devices;
    std::vector<std::wstring> portNames;
    std::vector<std::wstring> descriptions;
};

// Names the case instead of dumping its bytes in the test list.
void PrintTo(const InventoryCase& c, std::ostream* out)
{
    *out << c.name;
}

// Shorthand for a USB serial device; an absent product string models a device that reports none.
MockSerialDevice Usb(const char* node, std::optional<std::string> product)
{
    return MockSerialDevice::Usb(node, std::move(product));
}

class EnumComPortsOnInventory : public testing::TestWithParam<InventoryCase>
{
};

// Both output lists must equal the case's lists exactly, so extra, missing or reordered entries
// all fail.
TEST_P(EnumComPortsOnInventory, ListsExactlyTheControllerPortsInEnumerationOrder)
{
    const InventoryCase& c = GetParam();
    // The testbed is built from the case's devices before the call and lives until the end of the
    // test.
    const MockSerialTestbed testbed(c.devices);
    // Left over from an earlier call: the lists are emptied, not appended to.
    std::vector<std::wstring> portNames = {L"ttyUSB9"};
    std::vector<std::wstring> descriptions = {L"TORVA PLC Old Entry"};

    EnumComPorts(portNames, descriptions);

    EXPECT_EQ(portNames, c.portNames);
    EXPECT_EQ(descriptions, c.descriptions);
}

// The cases are a built-in port next to a controller, and a description that is exactly one
// accepted prefix. They include both prefixes in one description, listed once, and near misses
// differing by letter case, a leading blank, a dash or a lost character. Two controllers must keep
// the inventory's order. Without a product string, the description comes from udev's encoded
// model, with \x20 read as a blank.
const InventoryCase kInventories[] = {
    {"BuiltInPortAndOneController",
     {MockSerialDevice::BuiltIn("ttyS0"), Usb("ttyUSB0", "TORVA PLC Programming Port USB")},
     {L"ttyUSB0"},
     {L"TORVA PLC Programming Port USB"}},
    {"ExactlyTheSecondPrefix", {Usb("ttyACM0", "Korvantis E")}, {L"ttyACM0"}, {L"Korvantis E"}},
    {"BothPrefixesInOneDescriptionListedOnce",
     {Usb("ttyUSB0", "TORVA PLC Korvantis E")},
     {L"ttyUSB0"},
     {L"TORVA PLC Korvantis E"}},
    {"NearMissesAreNotControllers",
     {Usb("ttyUSB0", "Korvantis"), Usb("ttyUSB1", "torva plc"), Usb("ttyUSB2", "TORVA PL"),
      Usb("ttyUSB3", "Korvantis e"), Usb("ttyUSB4", " TORVA PLC"), Usb("ttyUSB5", "TORVA-PLC")},
     {},
     {}},
    {"TwoControllersKeepTheInventorysOrder",
     {Usb("ttyUSB1", "Korvantis E Link"), Usb("ttyUSB0", "TORVA PLC Port"), Usb("ttyUSB2", "USB Serial")},
     {L"ttyUSB1", L"ttyUSB0"},
     {L"Korvantis E Link", L"TORVA PLC Port"}},
    {"NoControllerEmptiesTheLists",
     {MockSerialDevice::BuiltIn("ttyS0"), Usb("ttyUSB0", "USB Serial"), Usb("ttyUSB1", std::nullopt)},
     {},
     {}},
    {"DeviceWithoutUsbParent", {MockSerialDevice::BuiltIn("ttyS0")}, {}, {}},
    {"UdevsCopyWhenTheDeviceHasNoProductString",
     {Usb("ttyACM0", std::nullopt).WithModelEnc("TORVA\\x20PLC\\x20Port")},
     {L"ttyACM0"},
     {L"TORVA PLC Port"}},
};

// The case names become the test names, so a failure names its inventory.
INSTANTIATE_TEST_SUITE_P(Inventories, EnumComPortsOnInventory, testing::ValuesIn(kInventories),
                         [](const testing::TestParamInfo<InventoryCase>& info) { return info.param.name; });

} // namespace
