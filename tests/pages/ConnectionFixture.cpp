/*
 * Test fixture pieces for the connection page. BoxProbe wraps the recording backend and notes, for
 * each message box, the page's state when the box opened and the bar when it closed.
 * ConnectionTest gives BoxProbe a look at page 8502's timer and progress bar, and in Attach builds
 * a mock serial testbed with one simulated controller per port. It reads the port list and the bar
 * back through its driver, and CommandsOf turns a controller's received frames into command names.
 */
#include "tests/pages/ConnectionFixture.h"

#include "platform/ui/Timers.h"

#include <stdexcept>
#include <string_view>
#include <utility>

BoxProbe::BoxProbe(UiBackend& inner, std::function<BoxMoment()> look)
    : ForwardingBackend(inner), m_look(std::move(look))
{
}

void BoxProbe::ShowMessageBox(MessageBoxRequest& box)
{
    // The moment is taken before the box is forwarded; the m_whileOpen action runs after the
    // forwarded call returns, and it runs only once because it is cleared as it is taken.
    m_moments.push_back(m_look());
    ForwardingBackend::ShowMessageBox(box);
    if (auto action = std::exchange(m_whileOpen, nullptr))
        action();
}

void BoxProbe::CloseMessageBox(MessageBoxRequest& box)
{
    // Only the latest moment is updated, with the bar as the box closes; a close with no recorded
    // show changes nothing.
    if (!m_moments.empty())
        m_moments.back().barWhenClosed = m_look().barWhenShown;
    ForwardingBackend::CloseMessageBox(box);
}

ConnectionTest::ConnectionTest()
    : m_probe(
          m_recorder,
          [this]
          {
              const HWND page = Page(8502);
              // The bar is -1 outside progress mode, so a moment tells a hidden bar from one
              // standing at zero.
              return BoxMoment{page != nullptr && IsTimerRunning(page, 1), InProgressMode() ? Bar() : -1, 0};
          })
{
}

void ConnectionTest::Attach(const std::vector<ControllerPort>& ports, const stSimConfig& config)
{
    std::vector<MockSerialDevice> devices;
    for (const ControllerPort& port : ports)
        devices.push_back(MockSerialDevice::Usb(port.node, port.product));
    m_testbed = std::make_unique<MockSerialTestbed>(devices);
    // The testbed holds every device before any controller starts, and m_controllers follows the
    // order of ports.
    for (const ControllerPort& port : ports)
    {
        m_controllers.push_back(std::make_unique<CSimServer>(config));
        // A controller that hangs up is a cable pulled: the device goes away.
        if (!m_controllers.back()->Start(m_testbed->MasterFd(port.node),
                                         [this, node = port.node] { m_testbed->Unplug(node); }))
            throw std::runtime_error("the simulator cannot serve " + port.node);
    }
}

std::vector<std::wstring> ConnectionTest::ListedPorts() const
{
    return m_driver.State(PortList()).items;
}

std::wstring ConnectionTest::ChosenEntry() const
{
    const WindowState& list = m_driver.State(PortList());
    // No selection (-1), or an index past the last item, gives an empty string.
    if (list.selection < 0 || static_cast<std::size_t>(list.selection) >= list.items.size())
        return {};
    return list.items[static_cast<std::size_t>(list.selection)];
}

int ConnectionTest::Bar() const
{
    return m_driver.State(PageControl(8502, kProgressBar)).position;
}

bool ConnectionTest::InProgressMode() const
{
    const HWND page = Page(8502);
    return page != nullptr && m_driver.State(PageControl(8502, kProgressBar)).visible;
}

void ConnectionTest::ReachConnectionPage()
{
    ReachPage(8502);
}

std::vector<std::string> CommandsOf(const CSimServer& controller)
{
    // Prefixes of the first frame of each command, with its name.
    static const std::pair<std::string_view, const char*> kCommands[] = {
        {"%EE#RT00", "RT"},         {">@EEE00#30STRD00", "STRD00"}, {">@EEE00#30STRD01", "STRD01"},
        {">@EEE00#2DSHRS", "SHRS"}, {">@EEE00#2FMODSP", "MODSP"},   {"<EE#RCCL", "RCCL"},
        {"<EE#RCCR", "RCCR"},       {">@EEE00#38FWUD", "FWUD"},
    };
    std::vector<std::string> names;
    // Names come in the order the frames were received; a frame that matches no prefix adds
    // nothing.
    for (const std::string& frame : controller.Transcript().Texts(SimEntryKind::Received))
    {
        for (const auto& [prefix, name] : kCommands)
        {
            if (frame.starts_with(prefix))
                names.push_back(name);
        }
    }
    return names;
}
