// Opening, closing, purging, writing and reading a serial device.
#include "platform/serial/SerialPort.h"

#include "platform/res/Utf8.h"
#include "platform/serial/SerialWait.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace
{

// EBUSY comes from a device that another program holds with TIOCEXCL, EWOULDBLOCK from its lock.
SerialOpenStatus StatusOfFailedOpen(int error)
{
    return (error == EBUSY || error == EWOULDBLOCK) ? SerialOpenStatus::InUse : SerialOpenStatus::Failed;
}

} // namespace

int WaitForEvents(SerialHandle handle, short events, int timeoutMs)
{
    // poll() would skip a closed handle and just let the time pass.
    if (handle == kInvalidSerialHandle)
    {
        return -1;
    }
    const CDeadline deadline(timeoutMs);
    pollfd entry{handle, events, 0};
    for (;;)
    {
        const int ready = ::poll(&entry, 1, deadline.RemainingMs());
        if (ready > 0)
        {
            return entry.revents;
        }
        if (ready == 0)
        {
            return 0;
        }
        if (errno != EINTR)
        {
            return -1;
        }
    }
}

SerialOpenResult SerialOpen(const std::wstring& devicePath)
{
    const std::string path = WideToUtf8(devicePath);
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        const int error = errno;
        return {kInvalidSerialHandle, StatusOfFailedOpen(error), error};
    }
    // The lock holds against every user, root included; TIOCEXCL also keeps out programs that do not
    // lock, but root passes it and some devices refuse it, so it is only a second guard.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        ::close(fd);
        return {kInvalidSerialHandle, StatusOfFailedOpen(error), error};
    }
    ::ioctl(fd, TIOCEXCL);
    return {fd, SerialOpenStatus::Opened};
}

std::string SerialOpenErrorText(int error)
{
    switch (error)
    {
    case EACCES:
    case EPERM:
        return "denied";
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return "missing";
    default:
        return StatusOfFailedOpen(error) == SerialOpenStatus::InUse ? "in use" : std::strerror(error);
    }
}

void SerialClose(SerialHandle handle)
{
    if (handle == kInvalidSerialHandle)
    {
        return;
    }
    // A pty keeps the exclusive flag after its holder closes; clear it so the port can be opened again.
    ::ioctl(handle, TIOCNXCL);
    ::close(handle);
}

bool SerialPurge(SerialHandle handle)
{
    return ::tcflush(handle, TCIOFLUSH) == 0;
}

bool SerialDiscardOutput(SerialHandle handle)
{
    return ::tcflush(handle, TCOFLUSH) == 0;
}

SerialWriteResult SerialWrite(SerialHandle handle, const void* data, std::size_t count, int timeoutMs)
{
    const CDeadline deadline(timeoutMs);
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t transferred = 0;
    while (transferred < count)
    {
        const ssize_t written = ::write(handle, bytes + transferred, count - transferred);
        if (written > 0)
        {
            transferred += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
        {
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
        {
            return {true, errno, transferred};
        }
        // The queue is full: wait for room. A hang-up or error shows in the next write.
        const int events = WaitForEvents(handle, POLLOUT, deadline.RemainingMs());
        if (events == 0)
        {
            return {false, 0, transferred};
        }
        if (events < 0)
        {
            return {true, errno, transferred};
        }
    }
    return {true, 0, transferred};
}

SerialWaitResult SerialWaitReadable(SerialHandle handle, int timeoutMs)
{
    const int events = WaitForEvents(handle, POLLIN, timeoutMs);
    if (events < 0 || (events & POLLNVAL) != 0)
    {
        return SerialWaitResult::Failed;
    }
    if ((events & POLLIN) != 0)
    {
        return SerialWaitResult::Readable;
    }
    if ((events & (POLLHUP | POLLERR)) != 0)
    {
        return SerialWaitResult::HungUp;
    }
    return SerialWaitResult::TimedOut;
}

std::ptrdiff_t SerialRead(SerialHandle handle, void* buffer, std::size_t capacity)
{
    for (;;)
    {
        const ssize_t got = ::read(handle, buffer, capacity);
        if (got >= 0)
        {
            return got;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK)
        {
            return 0;
        }
        if (errno != EINTR)
        {
            return -1;
        }
    }
}
