// The connection page before its procedure: the port list as devices come and go, the choice kept
// across a refresh, and the pre-check that refuses without sending anything.
#include "frame/ResourceIds.h"
#include "platform/res/StringResource.h"
#include "tests/pages/ConnectionFixture.h"

#include <string>
#include <vector>

namespace
{

const ControllerPort kFirst{"ttyUSB0", "TORVA PLC Programming Port"};
const ControllerPort kSecond{"ttyUSB1", "Korvantis E Series PLC"};
const std::wstring kFirstEntry = L"TORVA PLC Programming Port (ttyUSB0)";
const std::wstring kSecondEntry = L"Korvantis E Series PLC (ttyUSB1)";

class ConnectionPage : public ConnectionTest
{
  protected:
    // Asserts that exactly one box was recorded over the whole run. It then compares that box's
    // text and caption with the string resources, checks its exact style bits, and checks that
    // template 8502 owns it, the template the fixture takes the connection page's controls from.
    void ExpectOneBox(UINT text, UINT caption)
    {
        ASSERT_EQ(m_ui.MessageBoxes().size(), 1U);
        const MessageBoxRecord& box = m_ui.MessageBoxes().front();
        EXPECT_EQ(box.text, LoadStringW(text));
        EXPECT_EQ(box.caption, LoadStringW(caption));
        EXPECT_EQ(box.style, 0x30U);
        EXPECT_EQ(box.ownerTemplateId, 8502);
    }
    // True only when both option controls are enabled; the tests read false as "nothing can be
    // chosen".
    bool OptionsEnabled() const
    {
        return m_driver.State(PageControl(8502, kFirstOption)).enabled &&
               m_driver.State(PageControl(8502, kSecondOption)).enabled;
    }
};

// With two controllers listed, Next is refused by a single box and the page stays in input mode.
// Neither simulator's transcript may hold an entry, so the refusal comes before any port is
// opened.
TEST_F(ConnectionPage, TwoControllersAreRefusedBeforeAnythingIsSent)
{
    Attach({kFirst, kSecond}, DefaultSimConfig());
    // The answer is queued under the box's text before Run starts; the recorder hands it out when
    // a box with that text opens.
    m_ui.AnswerNext(LoadStringW(IDS_SEVERAL_PLCS), IDOK);
    Run(
        [&]
        {
            ReachConnectionPage();
            EXPECT_EQ(ListedPorts(), (std::vector<std::wstring>{kFirstEntry, kSecondEntry}));
            // The first listed port is chosen by default, and the frame's port string holds only
            // the node name, not the list entry.
            EXPECT_EQ(ChosenEntry(), kFirstEntry);
            EXPECT_EQ(*m_frame.GetPortPtr(), L"ttyUSB0");
            ASSERT_TRUE(Give(WizardEvent::Next));
            EXPECT_EQ(ShownPage(), 8502);
            EXPECT_FALSE(InProgressMode());
            Give(WizardEvent::Cancel);
        });
    ExpectOneBox(IDS_SEVERAL_PLCS, IDS_SEVERAL_PLCS_CAPTION);
    EXPECT_EQ(Controller(0).Transcript().Entries().size(), 0U);
    EXPECT_EQ(Controller(1).Transcript().Entries().size(), 0U);
}

TEST_F(ConnectionPage, UnplugBetweenListAndNextIsRefused)
{
    Attach({kFirst}, DefaultSimConfig());
    m_ui.AnswerNext(LoadStringW(IDS_PORT_NOT_OPENED), IDOK);
    Run(
        [&]
        {
            ReachConnectionPage();
            ASSERT_EQ(ListedPorts(), std::vector<std::wstring>{kFirstEntry});
            // The port goes before the loop hears of it.
            Testbed().Unplug("ttyUSB0");
            // The Next handler is called directly, before the loop runs, so the page acts on a
            // list that still shows the unplugged port.
            ASSERT_TRUE(m_frame.GetSafeHwnd() != nullptr);
            m_frame.OnBnClickedNext();
            m_driver.RunUntilIdle();
            EXPECT_EQ(ShownPage(), 8502);
            // After the refusal the list holds only the no-port entry and the frame's port is
            // cleared to an empty string.
            EXPECT_EQ(ListedPorts(), std::vector<std::wstring>{LoadStringW(IDS_NO_PORT_FOUND)});
            EXPECT_EQ(*m_frame.GetPortPtr(), L"");
            Give(WizardEvent::Cancel);
        });
    ExpectOneBox(IDS_PORT_NOT_OPENED, IDS_PORT_CAPTION);
    EXPECT_EQ(Controller().Transcript().Entries().size(), 0U);
}

TEST_F(ConnectionPage, RefreshKeepsTheChosenPortWhereverItIsListed)
{
    Attach({kFirst, kSecond}, DefaultSimConfig());
    Run(
        [&]
        {
            ReachConnectionPage();
            // Running the loop after the selection lets the page carry it into the frame before
            // the option is chosen.
            ASSERT_TRUE(m_driver.Select(PortList(), kSecondEntry));
            m_driver.RunUntilIdle();
            ASSERT_TRUE(Give(WizardEvent::ChooseSecondOption));

            // Unplugging the first port puts the chosen entry at a different place in the list, so
            // the choice must be found again by its text.
            Testbed().Unplug("ttyUSB0");
            ASSERT_TRUE(m_driver.Click(PageControl(8502, kRefreshButton)));
            m_driver.RunUntilIdle();

            EXPECT_EQ(ListedPorts(), std::vector<std::wstring>{kSecondEntry});
            EXPECT_EQ(ChosenEntry(), kSecondEntry);
            EXPECT_EQ(*m_frame.GetPortPtr(), L"ttyUSB1");
            EXPECT_EQ(m_driver.Check(PageControl(8502, kSecondOption)), BST_CHECKED) << "the option is kept";
            Give(WizardEvent::Cancel);
        });
}

// With no ports, the list holds only the no-port entry, both options are disabled and Next keeps
// the look it has without a port. The refresh tooltip is set, the animation in control 8020 plays
// and focus sits on the port list.
TEST_F(ConnectionPage, WithoutControllerNothingCanBeChosen)
{
    Attach({}, DefaultSimConfig());
    Run(
        [&]
        {
            ReachConnectionPage();
            EXPECT_EQ(ListedPorts(), std::vector<std::wstring>{LoadStringW(IDS_NO_PORT_FOUND)});
            EXPECT_EQ(*m_frame.GetPortPtr(), L"");
            EXPECT_FALSE(OptionsEnabled());
            EXPECT_EQ(Look(kNext), (ButtonLook{true, false}));
            EXPECT_EQ(m_driver.State(PageControl(8502, kRefreshButton)).toolTip,
                      LoadStringW(IDS_REFRESH_TIP));
            EXPECT_TRUE(m_driver.State(PageControl(8502, 8020)).animation.playing);
            EXPECT_EQ(CWnd::GetFocus()->GetSafeHwnd(), PortList());
            Give(WizardEvent::Cancel);
        });
}

// Plug and unplug reach the shown page without a refresh click. The first port that appears
// becomes the chosen one and enables the options and Next; removing it restores the no-port state.
TEST_F(ConnectionPage, PortsThatComeAndGoAreListedWithoutRefresh)
{
    Attach({}, DefaultSimConfig());
    Run(
        [&]
        {
            ReachConnectionPage();
            Testbed().Plug(MockSerialDevice::Usb(kSecond.node, kSecond.product));
            m_driver.RunUntilIdle();
            EXPECT_EQ(ListedPorts(), std::vector<std::wstring>{kSecondEntry});
            EXPECT_EQ(*m_frame.GetPortPtr(), L"ttyUSB1");
            EXPECT_TRUE(OptionsEnabled());
            EXPECT_EQ(Look(kNext), (ButtonLook{true, true}));

            Testbed().Unplug(kSecond.node);
            m_driver.RunUntilIdle();
            EXPECT_EQ(ListedPorts(), std::vector<std::wstring>{LoadStringW(IDS_NO_PORT_FOUND)});
            EXPECT_EQ(Look(kNext), (ButtonLook{true, false}));
            Give(WizardEvent::Cancel);
        });
}

TEST_F(ConnectionPage, PortsAreHeardOfAfterTheWizardStartedOver)
{
    Attach({}, DefaultSimConfig());
    Run(
        [&]
        {
            // The wizard goes on to page 8505 and then back to the start with Top, so the
            // connection page is reached a second time and must still hear of devices.
            ReachPage(8505);
            ASSERT_TRUE(Give(WizardEvent::Top));
            ReachConnectionPage();
            Testbed().Plug(MockSerialDevice::Usb(kFirst.node, kFirst.product));
            m_driver.RunUntilIdle();
            EXPECT_EQ(ListedPorts(), std::vector<std::wstring>{kFirstEntry});
            Give(WizardEvent::Cancel);
        });
}

TEST_F(ConnectionPage, APortThatComesWhileABoxIsOpenIsListedOnceTheBoxIsGone)
{
    Attach({kFirst, kSecond}, DefaultSimConfig());
    m_ui.AnswerNext(LoadStringW(IDS_SEVERAL_PLCS), IDOK);
    std::vector<std::wstring> listedInTheBox;
    Run(
        [&]
        {
            ReachConnectionPage();
            // The action runs inside the probe's ShowMessageBox, so the unplug and 100 ms of loop
            // time happen while the box is up. The list read there must still show both ports; the
            // unplug shows only once Give has returned and the box is gone.
            m_probe.WhileNextBoxIsOpen(
                [&]
                {
                    Testbed().Unplug("ttyUSB0");
                    // The box's own loop runs meanwhile: the page must not change under it.
                    m_driver.RunFor(100);
                    listedInTheBox = ListedPorts();
                });
            ASSERT_TRUE(Give(WizardEvent::Next));
            EXPECT_EQ(listedInTheBox, (std::vector<std::wstring>{kFirstEntry, kSecondEntry}));
            EXPECT_EQ(ListedPorts(), std::vector<std::wstring>{kSecondEntry});
            Give(WizardEvent::Cancel);
        });
}

TEST_F(ConnectionPage, HiddenPageIgnoresPorts)
{
    Attach({}, DefaultSimConfig());
    Run(
        [&]
        {
            ReachConnectionPage();
            // Back hides the connection page before the device is plugged, so the list must keep
            // the no-port entry it had.
            Give(WizardEvent::Back);
            Testbed().Plug(MockSerialDevice::Usb(kFirst.node, kFirst.product));
            m_driver.RunUntilIdle();
            EXPECT_EQ(ListedPorts(), std::vector<std::wstring>{LoadStringW(IDS_NO_PORT_FOUND)});
            EXPECT_EQ(Look(kNext), (ButtonLook{true, false})) << "the first page's Next is not the page's";
            Give(WizardEvent::Cancel);
        });
}

} // namespace
