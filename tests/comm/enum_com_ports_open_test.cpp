// Discovery and the serial transport together: the port that EnumComPorts finds among mocked
// devices is opened with CComManager and carries the status reads to the controller simulator
// served on its far end.
#include "comm/ComManager.h"
#include "comm/EnumComPorts.h"
#include "comm/PlcStatus.h"
#include "comm/ResultCodes.h"
#include "sim/SimServer.h"
#include "tests/support/MockSerialTestbed.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

TEST(EnumComPortsThenOpenPort, StatusReadsReachTheControllerOnTheDiscoveredPort)
{
    const MockSerialTestbed testbed(std::vector<MockSerialDevice>{
        MockSerialDevice::BuiltIn("ttyS0"),
        MockSerialDevice::Usb("ttyUSB0", "USB Serial"),
        MockSerialDevice::Usb("ttyUSB1", "TORVA PLC Programming Port USB"),
    });
    std::vector<std::wstring> portNames;
    std::vector<std::wstring> descriptions;
    EnumComPorts(portNames, descriptions);
    ASSERT_EQ(portNames, std::vector<std::wstring>{L"ttyUSB1"});

    stSimConfig config = DefaultSimConfig();
    config.plcType = "03";
    config.firmVer = "0350";
    config.unitType = "01";
    config.runFlag = 1;
    CSimServer controller(config);
    ASSERT_TRUE(controller.Start(testbed.MasterFd("ttyUSB1")));

    CComManager manager;
    stPlcStatus status;
    // The wizard opens the port for each step and closes it after; the second step finds the
    // port as the first one left it.
    ASSERT_EQ(manager.OpenPort(portNames.front()), kResultOk);
    const int statusResult = manager.ReadStatusRT(status);
    manager.ClosePort();
    ASSERT_EQ(statusResult, kResultOk);
    EXPECT_EQ(status.RunFlag, 1);

    ASSERT_EQ(manager.OpenPort(portNames.front()), kResultOk);
    const int infoResult = manager.ReadPlcInfo(status);
    manager.ClosePort();
    ASSERT_EQ(infoResult, kResultOk);
    EXPECT_EQ(status.PlcType, L"03");
    EXPECT_EQ(status.FirmVer, L"0350");
    EXPECT_EQ(status.UnitType, L"01");
    EXPECT_EQ(manager.m_nPlcKind, kPlcKindV4);

    EXPECT_EQ(controller.Transcript().Texts(SimEntryKind::Received),
              (std::vector<std::string>{"%EE#RT00\r", ">@EEE00#30STRD0043F1\r"}));
    EXPECT_TRUE(controller.Transcript().Texts(SimEntryKind::Violation).empty());
}

} // namespace
