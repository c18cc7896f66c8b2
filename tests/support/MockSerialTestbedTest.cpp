// The harness itself: a mocked port behaves as a serial device towards the code under test, and
// its traffic reaches the test on the pseudo-terminal's master end.
#include "tests/support/MockSerialTestbed.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace
{

std::string ReadAvailable(int fd)
{
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 5000) != 1 || (ready.revents & POLLIN) == 0)
        return {};
    char buffer[64];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : std::string();
}

TEST(MockSerialTestbed, MockedNodeTakesTtyRequestsAndCarriesDataBothWays)
{
    MockSerialTestbed testbed({MockSerialDevice::Usb("ttyUSB0", "Any Product")});
    const int master = testbed.MasterFd("ttyUSB0");
    ASSERT_GE(master, 0);

    // Nobody has the port open yet, and yet the far end does not hang up.
    pollfd quiet{master, POLLIN, 0};
    EXPECT_EQ(poll(&quiet, 1, 0), 0) << "revents " << quiet.revents;

    const int port = open("/dev/ttyUSB0", O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(port, 0) << "errno " << errno;
    // Direct tty ioctls fail with ENOTTY on a mocked node unless the harness serves them.
    EXPECT_EQ(ioctl(port, TIOCEXCL), 0) << "errno " << errno;
    EXPECT_EQ(ioctl(port, TIOCNXCL), 0) << "errno " << errno;
    termios settings{};
    ASSERT_EQ(tcgetattr(port, &settings), 0);
    cfmakeraw(&settings);
    cfsetspeed(&settings, B9600);
    EXPECT_EQ(tcsetattr(port, TCSANOW, &settings), 0);
    EXPECT_EQ(tcflush(port, TCIOFLUSH), 0);

    ASSERT_EQ(write(port, "ping\r", 5), 5);
    EXPECT_EQ(ReadAvailable(master), "ping\r");
    ASSERT_EQ(write(master, "pong\r", 5), 5);
    EXPECT_EQ(ReadAvailable(port), "pong\r");
    close(port);
}

TEST(MockSerialTestbed, OnlyMockedNodesHaveAMasterEnd)
{
    MockSerialTestbed testbed(
        {MockSerialDevice::BuiltIn("ttyS0"), MockSerialDevice::Usb("ttyACM0", std::nullopt)});
    EXPECT_GE(testbed.MasterFd("ttyS0"), 0);
    EXPECT_GE(testbed.MasterFd("ttyACM0"), 0);
    EXPECT_NE(testbed.MasterFd("ttyS0"), testbed.MasterFd("ttyACM0"));
    EXPECT_EQ(testbed.MasterFd("ttyUSB0"), -1);
}

} // namespace
