// Pseudo-terminal pairs for a peer on the far end of a serial port.
#include "platform/serial/PseudoTerminal.h"

#include <fcntl.h>
#include <pty.h>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace
{

constexpr std::string_view kDevicePrefix = "/dev/";

// Sets the master raw with cfmakeraw, non-blocking so the peer's reads return at once, and
// close-on-exec.
bool MakeRawAndNonBlocking(int fd)
{
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
    {
        return false;
    }
    ::cfmakeraw(&settings);
    // Read before tcsetattr; a negative result fails the whole chain.
    const int flags = ::fcntl(fd, F_GETFL);
    return ::tcsetattr(fd, TCSANOW, &settings) == 0 && flags >= 0 &&
           ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

} // namespace

// Closes the master through CloseMaster, then the terminal side if one was opened.
CPseudoTerminal::~CPseudoTerminal()
{
    CloseMaster();
    if (m_hTerminal != kInvalidSerialHandle)
    {
        ::close(m_hTerminal);
    }
}

bool CPseudoTerminal::Open()
{
    int master = -1;
    int terminal = -1;
    if (::openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0)
    {
        return false;
    }
    // Stored before the later checks, so a failing Open still leaves both handles for the
    // destructor to close.
    m_hMaster = master;
    m_hTerminal = terminal;
    char path[128] = {};
    if (::ttyname_r(terminal, path, sizeof path) != 0 || !MakeRawAndNonBlocking(master) ||
        ::fcntl(terminal, F_SETFD, FD_CLOEXEC) != 0)
    {
        return false;
    }
    std::string_view name(path);
    // "/dev/pts/3" becomes "pts/3"; a path without the prefix is kept whole.
    if (name.starts_with(kDevicePrefix))
    {
        name.remove_prefix(kDevicePrefix.size());
    }
    m_strPortName.assign(name.begin(), name.end());
    return true;
}

void CPseudoTerminal::CloseMaster()
{
    if (m_hMaster != kInvalidSerialHandle)
    {
        ::close(m_hMaster);
        m_hMaster = kInvalidSerialHandle;
    }
}
