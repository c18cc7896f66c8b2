// Discovery and the serial transport together: the port that EnumComPorts finds among mocked
// devices is opened with CComManager and carries transactions to a peer on its far end.
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "comm/ComManager.h"
#include "comm/EnumComPorts.h"
#include "comm/ResultCodes.h"
#include "tests/support/MockSerialTestbed.h"

namespace {

constexpr std::string_view kStatusRequest = "%EE#RT00\r";
// Normal reply: type code "00" at 6, run flag "1" at 13, block check code "03".
constexpr std::string_view kStatusReply = "%EE$RT000500010000000003\r";

// Plays the controller on the master end of a mocked port: answers every status read with
// kStatusReply and keeps what it received. It stands in for the controller simulator; once that
// exists, serve the simulator on the same master end instead and check its transcript.
class StatusReadPeer
{
public:
    explicit StatusReadPeer(int master) : master_(master), thread_([this] { Serve(); }) {}
    ~StatusReadPeer()
    {
        stop_ = true;
        thread_.join();
    }
    StatusReadPeer(const StatusReadPeer&) = delete;
    StatusReadPeer& operator=(const StatusReadPeer&) = delete;

    std::string Received() const
    {
        const std::lock_guard lock(mutex_);
        return received_;
    }

private:
    void Serve()
    {
        std::string request;
        while (!stop_) {
            pollfd ready{master_, POLLIN, 0};
            // The short wait only bounds how late the peer notices stop_.
            if (poll(&ready, 1, 20) != 1 || (ready.revents & POLLIN) == 0)
                continue;
            char buffer[256];
            const ssize_t count = read(master_, buffer, sizeof buffer);
            if (count <= 0)
                continue;
            request.append(buffer, static_cast<std::size_t>(count));
            if (request.back() != '\r')
                continue;
            Record(request);
            if (request == kStatusRequest)
                (void)!write(master_, kStatusReply.data(), kStatusReply.size());
            request.clear();
        }
    }

    void Record(const std::string& request)
    {
        const std::lock_guard lock(mutex_);
        received_ += request;
    }

    const int master_;
    std::atomic<bool> stop_ = false;
    mutable std::mutex mutex_;
    std::string received_;
    std::thread thread_;
};

TEST(EnumComPortsThenOpenPort, EveryStepReachesTheControllerOnTheDiscoveredPort)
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

    const StatusReadPeer controller(testbed.MasterFd("ttyUSB1"));
    CComManager manager;
    // The wizard opens the port for each step and closes it after; the second step finds the
    // port as the first one left it.
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(manager.OpenPort(portNames.front()), kResultOk);
        const int result = manager.SendRecv(kStatusRequest.data(), static_cast<int>(kStatusRequest.size()));
        manager.ClosePort();

        ASSERT_EQ(result, kResultOk);
        EXPECT_EQ(std::string_view(manager.m_szRecvBuf, static_cast<std::size_t>(manager.m_nRecvLen)), kStatusReply);
        EXPECT_EQ(manager.CheckBcc(), kResultOk);
    }
    EXPECT_EQ(controller.Received(), std::string(kStatusRequest) + std::string(kStatusRequest));
}

} // namespace
