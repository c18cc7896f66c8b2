// Line settings of a serial device: computing, comparing and applying them.
#include "platform/serial/LineSettings.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace
{

// Input, output and local flags that must be off for raw byte transfer.
constexpr tcflag_t kCookedInput = IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IUCLC;
// With OPOST off, written bytes go out unchanged.
constexpr tcflag_t kCookedOutput = OPOST;
// With ICANON and ISIG off, control bytes reach the reader as data instead of editing the line or
// raising signals.
constexpr tcflag_t kCookedLocal = ECHO | ECHONL | ICANON | ISIG | IEXTEN;
// Control flags that WithLineSettings decides; the others (CRTSCTS, CLOCAL, HUPCL) stay as read.
constexpr tcflag_t kLineControl = CSIZE | PARENB | PARODD | CSTOPB | CREAD;

// Unix98 pty terminal sides use majors 136 to 143.
constexpr unsigned kFirstPtyMajor = 136;
// Used by IsPseudoTerminal as an inclusive range on the device major.
constexpr unsigned kLastPtyMajor = 143;

// Only these eight rates map to a code; any other, such as 14400, gives empty, and
// WithLineSettings then gives nothing.
std::optional<speed_t> SpeedCode(unsigned baudRate)
{
    switch (baudRate)
    {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return std::nullopt;
    }
}

std::optional<tcflag_t> CharacterSize(unsigned dataBits)
{
    switch (dataBits)
    {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    case 8:
        return CS8;
    default:
        return std::nullopt;
    }
}

// None gives 0, so after the clear of kLineControl parity stays off.
tcflag_t ParityFlags(SerialParity parity)
{
    switch (parity)
    {
    case SerialParity::Odd:
        return PARENB | PARODD;
    case SerialParity::Even:
        return PARENB;
    case SerialParity::None:
        break;
    }
    return 0;
}

} // namespace

std::optional<termios> WithLineSettings(const termios& current, const SerialLineSettings& settings)
{
    const std::optional<speed_t> speed = SpeedCode(settings.baudRate);
    const std::optional<tcflag_t> size = CharacterSize(settings.dataBits);
    if (!speed || !size)
    {
        return std::nullopt;
    }
    // Starts from the current record, so CRTSCTS, CLOCAL, HUPCL and every untouched field keep
    // their read values.
    termios wanted = current;
    wanted.c_iflag &= ~kCookedInput;
    wanted.c_oflag &= ~kCookedOutput;
    wanted.c_lflag &= ~kCookedLocal;
    // Clears all line bits first so old ones cannot linger: going from 7O2 to 8E1 drops CS7,
    // PARODD and CSTOPB, then sets CS8, PARENB and CREAD.
    wanted.c_cflag &= ~kLineControl;
    wanted.c_cflag |= *size | ParityFlags(settings.parity) | CREAD;
    // Any stop-bit count other than 2 leaves one stop bit.
    if (settings.stopBits == 2)
    {
        wanted.c_cflag |= CSTOPB;
    }
    // VMIN and VTIME of 0 make read return at once with what is queued, 0 bytes when nothing is.
    wanted.c_cc[VMIN] = 0;
    wanted.c_cc[VTIME] = 0;
    cfsetispeed(&wanted, *speed);
    cfsetospeed(&wanted, *speed);
    return wanted;
}

bool LineSettingsMatch(const termios& actual, const termios& wanted, bool pseudoTerminal)
{
    const tcflag_t control = pseudoTerminal ? (kLineControl & ~PARENB) : kLineControl;
    // Compares only the bits WithLineSettings decides, so other differing flags do not force a
    // write.
    return cfgetispeed(&actual) == cfgetispeed(&wanted) && cfgetospeed(&actual) == cfgetospeed(&wanted) &&
           (actual.c_cflag & control) == (wanted.c_cflag & control) &&
           (actual.c_iflag & kCookedInput) == (wanted.c_iflag & kCookedInput) &&
           (actual.c_oflag & kCookedOutput) == (wanted.c_oflag & kCookedOutput) &&
           (actual.c_lflag & kCookedLocal) == (wanted.c_lflag & kCookedLocal) &&
           actual.c_cc[VMIN] == wanted.c_cc[VMIN] && actual.c_cc[VTIME] == wanted.c_cc[VTIME];
}

bool IsPseudoTerminal(SerialHandle handle)
{
    struct stat info
    {
    };
    // A failed fstat or a non-character device counts as no pty.
    if (::fstat(handle, &info) != 0 || !S_ISCHR(info.st_mode))
    {
        return false;
    }
    const unsigned deviceMajor = major(info.st_rdev);
    return deviceMajor >= kFirstPtyMajor && deviceMajor <= kLastPtyMajor;
}

bool SerialConfigure(SerialHandle handle, const SerialLineSettings& settings)
{
    termios current{};
    if (::tcgetattr(handle, &current) != 0)
    {
        return false;
    }
    const std::optional<termios> wanted = WithLineSettings(current, settings);
    if (!wanted)
    {
        return false;
    }
    const bool pseudoTerminal = IsPseudoTerminal(handle);
    // Skips the write when the device already matches.
    if (LineSettingsMatch(current, *wanted, pseudoTerminal))
    {
        return true;
    }
    if (::tcsetattr(handle, TCSANOW, &*wanted) == 0)
    {
        return true;
    }
    // The C library reads the record back after writing it and reports EINVAL when PARENB did not
    // hold, which on a pty it never does. Accept the pty when everything else took effect.
    termios readBack{};
    // errno is tested first, while it still holds tcsetattr's error; the later tcgetattr may
    // overwrite it.
    return errno == EINVAL && pseudoTerminal && ::tcgetattr(handle, &readBack) == 0 &&
           LineSettingsMatch(readBack, *wanted, pseudoTerminal);
}
