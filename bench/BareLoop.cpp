// The bare loop, in plain system calls on the port's descriptor.
#include "bench/BareLoop.h"

#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace
{

// Each wait for the port to accept or deliver bytes gives up after this many milliseconds.
constexpr int kLimitMs = 5000;
constexpr std::size_t kReplyCapacity = 4096;

bool WaitFor(SerialHandle port, short events)
{
    // Gives true only when poll reports the wanted event within the limit; a timeout, or a hang-up
    // or error without the wanted event, gives false.
    pollfd wait{port, events, 0};
    return poll(&wait, 1, kLimitMs) == 1 && (wait.revents & events) != 0;
}

bool WriteAll(SerialHandle port, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size())
    {
        // A partial write carries on from where it stopped; a would-block result or a zero count
        // waits for room, and any other error fails.
        const ssize_t got = write(port, bytes.data() + written, bytes.size() - written);
        if (got > 0)
        {
            written += static_cast<std::size_t>(got);
        }
        else if (got < 0 && errno != EAGAIN)
        {
            return false;
        }
        else if (!WaitFor(port, POLLOUT))
        {
            return false;
        }
    }
    return true;
}

bool ReadReply(SerialHandle port, std::size_t replyLength)
{
    char reply[kReplyCapacity];
    std::size_t received = 0;
    // Whole means at least replyLength bytes when a length is given, and otherwise a last byte of
    // CR.
    const auto whole = [&]
    { return replyLength > 0 ? received >= replyLength : received > 0 && reply[received - 1] == '\r'; };
    while (!whole())
    {
        // A reply that fills all 4096 bytes without being whole fails, as does a wait that times
        // out.
        if (received == sizeof reply || !WaitFor(port, POLLIN))
        {
            return false;
        }
        const ssize_t got = read(port, reply + received, sizeof reply - received);
        if (got < 0)
        {
            return false;
        }
        received += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

bool ExchangeBare(SerialHandle port, const stBareFrame& frame)
{
    // Both queues are flushed first, so bytes left from an earlier exchange are not taken for this
    // reply.
    return tcflush(port, TCIOFLUSH) == 0 && WriteAll(port, frame.bytes) && ReadReply(port, frame.replyLength);
}

bool ReplayBare(SerialHandle port, const std::vector<stBareFrame>& frames)
{
    for (const stBareFrame& frame : frames)
    {
        if (!ExchangeBare(port, frame))
        {
            return false;
        }
    }
    return true;
}
