// Counting open() and tcsetattr() calls by interposing them in the test program, and converting
// between termios records and plain line states.
#include "tests/platform/serial/SerialProbe.h"

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <termios.h>

namespace
{

// Shared by the interposed calls and the counters below. The mutex guards it because the wrappers
// may run on any thread.
struct CallLog
{
    std::mutex lock;
    std::map<std::string, int> opens;
    int settingsWrites = 0;
    // A copy of the record most recently passed to tcsetattr(), whether or not that call
    // succeeded.
    std::optional<termios> lastSettings;
};

// A function-local static is built on first use, so an interposed call that arrives before other
// globals are ready still finds it.
CallLog& Log()
{
    static CallLog log;
    return log;
}

// RTLD_NEXT finds the next definition after this program in lookup order, which is the C
// library's, so the wrappers forward to it rather than calling themselves.
template <typename Function> Function* Real(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

constexpr tcflag_t kCookedInput = ICRNL;
constexpr tcflag_t kCookedLocal = ECHO | ICANON | ISIG | IEXTEN;

// Only these four speeds are known. Any other code gives nullopt, which makes StateOf fail.
std::optional<unsigned> BaudRate(speed_t speed)
{
    switch (speed)
    {
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B115200:
        return 115200;
    default:
        return std::nullopt;
    }
}

// The inverse of BaudRate, found by search: 19200 gives B19200, while 12345 gives nullopt.
std::optional<speed_t> SpeedCode(unsigned baudRate)
{
    for (const speed_t speed : {B9600, B19200, B38400, B115200})
    {
        if (BaudRate(speed) == baudRate)
        {
            return speed;
        }
    }
    return std::nullopt;
}

// CS8 and any other size value fall to 8.
unsigned DataBits(tcflag_t controlFlags)
{
    switch (controlFlags & CSIZE)
    {
    case CS5:
        return 5;
    case CS6:
        return 6;
    case CS7:
        return 7;
    default:
        return 8;
    }
}

// Any count outside 5 to 7 becomes CS8, so 9 is written as 8.
tcflag_t CharacterSize(unsigned dataBits)
{
    switch (dataBits)
    {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

std::optional<stLineState> StateOf(const termios& settings)
{
    // Only the output speed is read, so a different input speed goes unnoticed.
    const std::optional<unsigned> baudRate = BaudRate(cfgetospeed(&settings));
    if (!baudRate)
    {
        return std::nullopt;
    }
    // Any one of these flags makes the line cooked; raw means all of them are clear.
    const bool cooked = (settings.c_iflag & (ICRNL | INLCR | IGNCR)) != 0 ||
                        (settings.c_oflag & OPOST) != 0 ||
                        (settings.c_lflag & (ECHO | ICANON | ISIG | IEXTEN)) != 0;
    const bool readsWait = settings.c_cc[VMIN] != 0 || settings.c_cc[VTIME] != 0;
    return stLineState{*baudRate,
                       DataBits(settings.c_cflag),
                       (settings.c_cflag & PARENB) != 0,
                       (settings.c_cflag & PARODD) != 0,
                       (settings.c_cflag & CSTOPB) != 0 ? 2U : 1U,
                       (settings.c_cflag & CRTSCTS) != 0,
                       (settings.c_iflag & (IXON | IXOFF)) == (IXON | IXOFF),
                       !cooked,
                       readsWait};
}

} // namespace

// Because it is defined in the test program, this open() takes the place of the C library's for
// dynamically resolved calls. A mode argument is present only when a file may be created, hence
// the O_CREAT or O_TMPFILE test. O_TMPFILE includes the O_DIRECTORY bit, so all of its bits must
// be present.
extern "C" int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
    {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    {
        // The block ends before the real call, so the lock is never held while open() runs.
        const std::lock_guard guard(Log().lock);
        ++Log().opens[path];
    }
    // Looked up only once; initialization of a function-local static is thread-safe.
    static auto* const realOpen = Real<int(const char*, int, ...)>("open");
    return realOpen(path, flags, mode);
}

// Counts every call before forwarding it, including calls that then fail.
extern "C" int tcsetattr(int fd, int action, const termios* settings) noexcept
{
    {
        const std::lock_guard guard(Log().lock);
        ++Log().settingsWrites;
        Log().lastSettings = *settings;
    }
    static auto* const realTcsetattr = Real<int(int, int, const termios*)>("tcsetattr");
    return realTcsetattr(fd, action, settings);
}

void PrintTo(const stLineState& state, std::ostream* out)
{
    *out << state.baudRate << " bit/s, " << state.dataBits << " data bits, parity "
         << (state.parityEnabled ? "on" : "off") << (state.parityOdd ? " odd" : " even") << ", "
         << state.stopBits << " stop bits" << (state.hardwareFlow ? ", RTS/CTS" : "")
         << (state.softwareFlow ? ", XON/XOFF" : "") << (state.raw ? ", raw" : ", cooked")
         << (state.readsWait ? ", reads wait" : "");
}

std::optional<stLineState> ReadLineState(SerialHandle handle)
{
    termios settings{};
    if (::tcgetattr(handle, &settings) != 0)
    {
        return std::nullopt;
    }
    return StateOf(settings);
}

// Starts from the device's current record, so fields the state does not name are kept. An unknown
// speed returns false before anything is written. The tcsetattr() call here goes through the
// wrapper above, so it adds one to CountSettingsWrites.
bool WriteLineState(SerialHandle handle, const stLineState& state)
{
    termios settings{};
    const std::optional<speed_t> speed = SpeedCode(state.baudRate);
    if (!speed || ::tcgetattr(handle, &settings) != 0)
    {
        return false;
    }
    if (state.raw)
    {
        // The VMIN and VTIME values that cfmakeraw sets are overwritten below.
        cfmakeraw(&settings);
    }
    else
    {
        // Cooked mode only adds these flags; it clears nothing.
        settings.c_iflag |= kCookedInput;
        settings.c_oflag |= OPOST;
        settings.c_lflag |= kCookedLocal;
    }
    // The fields are cleared before being set, so bits from the old record cannot combine with the
    // new ones.
    settings.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    settings.c_cflag |= CharacterSize(state.dataBits);
    settings.c_cflag |= (state.parityEnabled ? PARENB : 0) | (state.parityOdd ? PARODD : 0);
    settings.c_cflag |= (state.stopBits == 2 ? CSTOPB : 0) | (state.hardwareFlow ? CRTSCTS : 0);
    settings.c_iflag &= ~(IXON | IXOFF);
    settings.c_iflag |= state.softwareFlow ? (IXON | IXOFF) : 0;
    // VTIME is always 0, so readsWait round-trips through VMIN alone.
    settings.c_cc[VMIN] = state.readsWait ? 1 : 0;
    settings.c_cc[VTIME] = 0;
    cfsetspeed(&settings, *speed);
    // A pty drops PARENB, which the C library reports as EINVAL although the rest took effect.
    return ::tcsetattr(handle, TCSANOW, &settings) == 0 || errno == EINVAL;
}

// The path must match the string given to open() exactly; a path that was never opened counts 0.
int CountOpenCalls(const std::string& path)
{
    const std::lock_guard guard(Log().lock);
    const auto found = Log().opens.find(path);
    return found == Log().opens.end() ? 0 : found->second;
}

int CountSettingsWrites()
{
    const std::lock_guard guard(Log().lock);
    return Log().settingsWrites;
}

// Empty until something has been written, and also when the written speed is not one of the four
// known.
std::optional<stLineState> LastSettingsWritten()
{
    const std::lock_guard guard(Log().lock);
    return Log().lastSettings ? StateOf(*Log().lastSettings) : std::nullopt;
}
