/*
 * Tests how SelectControllerPorts turns a serial-device inventory into parallel lists of port
 * names and descriptions. An absent inventory leaves both lists as they were, and each device is
 * kept or dropped by its description alone.
 */
#include "comm/EnumComPorts.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

TEST(SelectControllerPorts, AnUnreadableInventoryLeavesTheListsAsTheyWere)
{
    std::vector<std::wstring> portNames = {L"ttyUSB0"};
    std::vector<std::wstring> descriptions = {L"TORVA PLC Port"};

    SelectControllerPorts(std::nullopt, portNames, descriptions);

    EXPECT_EQ(portNames, std::vector<std::wstring>{L"ttyUSB0"});
    EXPECT_EQ(descriptions, std::vector<std::wstring>{L"TORVA PLC Port"});
}

// The devices with no description or an empty one are dropped. The one with an empty port name is
// kept, because its description matches.
TEST(SelectControllerPorts, KeepsAControllerWithoutPortNameAndSkipsDevicesWithoutDescription)
{
    const std::vector<SerialDeviceInfo> inventory = {
        {L"ttyS0", std::nullopt},
        {L"", L"TORVA PLC Port"},
        {L"ttyUSB1", L""},
    };
    std::vector<std::wstring> portNames;
    std::vector<std::wstring> descriptions;

    SelectControllerPorts(inventory, portNames, descriptions);

    EXPECT_EQ(portNames, std::vector<std::wstring>{L""});
    EXPECT_EQ(descriptions, std::vector<std::wstring>{L"TORVA PLC Port"});
}

} // namespace
