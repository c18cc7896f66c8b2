// Next on the version-up page looks for the controller's port again among the serial devices,
// before the update starts: the first controller port listed wins, and without one the port
// chosen on the connection page stays.
#include "tests/frame/wizard/WizardFixture.h"
#include "tests/support/MockSerialTestbed.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

struct SearchCase
{
    const char* name;
    std::vector<MockSerialDevice> devices;
    std::wstring port; // m_strPort when the update starts
};

void PrintTo(const SearchCase& c, std::ostream* out)
{
    *out << c.name;
}

MockSerialDevice Usb(const char* node, std::optional<std::string> product)
{
    return MockSerialDevice::Usb(node, std::move(product));
}

// The port the connection page took.
const std::wstring kChosenPort = L"ttyUSB7";

class PortSearch : public WizardTest, public testing::WithParamInterface<SearchCase>
{
};

TEST_P(PortSearch, NextOnTheVersionUpPageTakesTheFirstControllerPort)
{
    const SearchCase& c = GetParam();
    const MockSerialTestbed testbed(c.devices);
    Run(
        [&]
        {
            ReachPage(8504);
            *m_frame.GetPortPtr() = kChosenPort;
            m_ui.AnswerNext(IDNO); // the version-up page asks before it starts

            ASSERT_TRUE(Give(WizardEvent::Next));

            EXPECT_EQ(*m_frame.GetPortPtr(), c.port);
            EXPECT_EQ(ShownPage(), 8504);
            Give(WizardEvent::Cancel);
        });
}

INSTANTIATE_TEST_SUITE_P(
    Inventories, PortSearch,
    testing::Values(SearchCase{"FirstOfTwoControllersInEnumerationOrder",
                               {Usb("ttyUSB0", "USB Serial"), Usb("ttyUSB2", "Korvantis E Link"),
                                Usb("ttyUSB1", "TORVA PLC Port")},
                               L"ttyUSB2"},
                    SearchCase{"DescriptionsOfExactlyThePrefixes",
                               {Usb("ttyACM0", "TORVA PLC"), Usb("ttyACM1", "Korvantis E")},
                               L"ttyACM0"},
                    SearchCase{"NoControllerKeepsTheChosenPort",
                               {MockSerialDevice::BuiltIn("ttyS0"), Usb("ttyUSB0", "Korvantis e"),
                                Usb("ttyUSB1", "TORVA PL")},
                               kChosenPort},
                    SearchCase{"NoSerialDeviceAtAll", {}, kChosenPort}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

} // namespace
