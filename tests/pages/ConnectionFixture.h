#pragma once
// The wizard on the headless backend with controllers on mocked USB ports: the simulator plays
// the controller behind each port. Every message box is noted together with whether the page's
// progress timer ran while it was open and where the progress bar stood when it opened and closed.
#include "platform/ui/ForwardingBackend.h"
#include "sim/SimServer.h"
#include "tests/frame/wizard/WizardFixture.h"
#include "tests/support/MockSerialTestbed.h"
#include "tests/support/TemporaryStateHome.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr int kProgressBar = 8024;

// What the page showed around one message box.
struct BoxMoment
{
    bool timerRunning; // the progress timer ran when the box opened
    int barWhenShown;  // -1: the page was not in progress mode
    int barWhenClosed;
};

// Lies between the window layer and the recorder, notes the page around every box and lets a test
// act while a box is open.
class BoxProbe : public ForwardingBackend
{
  public:
    BoxProbe(UiBackend& inner, std::function<BoxMoment()> look);

    const std::vector<BoxMoment>& Moments() const { return m_moments; }
    // Runs once, when the next box opens.
    void WhileNextBoxIsOpen(std::function<void()> action) { m_whileOpen = std::move(action); }

    void ShowMessageBox(MessageBoxRequest& box) override;
    void CloseMessageBox(MessageBoxRequest& box) override;

  private:
    std::function<BoxMoment()> m_look;
    std::vector<BoxMoment> m_moments;
    std::function<void()> m_whileOpen;
};

// A mocked USB port of a controller.
struct ControllerPort
{
    std::string node;
    std::string product;
};

class ConnectionTest : public WizardTest
{
  protected:
    ConnectionTest();

    // Makes the ports and serves a simulated controller with `config` behind each.
    void Attach(const std::vector<ControllerPort>& ports, const stSimConfig& config);
    CSimServer& Controller(std::size_t index = 0) { return *m_controllers.at(index); }
    MockSerialTestbed& Testbed() { return *m_testbed; }

    // The connection page's controls.
    HWND PortList() const { return PageControl(8502, kPortList); }
    std::vector<std::wstring> ListedPorts() const;
    std::wstring ChosenEntry() const;
    int Bar() const;
    bool InProgressMode() const;
    // Reaches the connection page from the first page.
    void ReachConnectionPage();

    // What the wizard keeps in the user's state folder (link-area backups) goes here.
    TemporaryStateHome m_state;
    std::unique_ptr<MockSerialTestbed> m_testbed;
    std::vector<std::unique_ptr<CSimServer>> m_controllers;
    BoxProbe m_probe;
};

// The commands a controller received, one name per command: continuation frames of the word-area
// reads and of the update-mode switch are left out.
std::vector<std::string> CommandsOf(const CSimServer& controller);
