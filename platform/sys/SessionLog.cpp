#include "platform/sys/SessionLog.h"

#include "platform/sys/UserFolders.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr std::string_view kLogExtension = ".log";
constexpr std::string_view kTracePrefix = "rz4-log: ";
// Lines that may wait go out once this much is held, or once the first of them is this old.
constexpr std::size_t kHeldBytesLimit = 16 * 1024;
constexpr std::chrono::milliseconds kHeldTimeLimit{1000};

using LogClock = std::chrono::steady_clock;

struct RunningLog
{
    // A program that ends by exit() still writes what is held.
    ~RunningLog();

    std::mutex lock;
    int fd = -1;
    bool trace = false;
    std::string path;
    LogClock::time_point start;
    std::string held; // lines not written to the file yet
    LogClock::time_point heldSince;
    // Lines go to a file or to standard error; read without the lock, so that callers can skip
    // building lines nobody takes.
    std::atomic<bool> active = false;
};

RunningLog& Log()
{
    static RunningLog log;
    return log;
}

bool TraceRequested()
{
    const char* value = std::getenv("RZ4_TRACE");
    return value != nullptr && std::string_view(value) == "1";
}

// "20261213-071320.123456-4711": the time (UTC) to the microsecond, so that names sort in the
// order the runs started, and the process.
std::string RunStem()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    gmtime_r(&now.tv_sec, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    char micro[32];
    std::snprintf(micro, sizeof micro, ".%06ld-", now.tv_nsec / 1000);
    return stamp + std::string(micro) + std::to_string(getpid());
}

// A new file, never one that is there already: the stem, then "-2", "-3", ... on a clash.
int CreateLogFile(const std::string& folder, std::string& path, std::string& problem)
{
    const std::string stem = folder + "/" + RunStem();
    for (int number = 1;; ++number)
    {
        path =
            stem + (number == 1 ? std::string() : "-" + std::to_string(number)) + std::string(kLogExtension);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
        {
            if (fd < 0)
                problem = path + ": " + std::strerror(errno);
            // The mode given to open() is narrowed by the umask, never widened; this makes it exact.
            else if (fchmod(fd, 0600) != 0)
                problem = path + ": " + std::strerror(errno);
            return fd;
        }
    }
}

// Removes the oldest logs of the folder so that `kept` remain with `own` among them.
void PruneLogs(const std::string& folder, const std::string& own, std::size_t kept)
{
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr)
        return;
    std::vector<std::string> others;
    while (const dirent* entry = readdir(listing))
    {
        const std::string name = entry->d_name;
        const std::string path = folder + "/" + name;
        if (name.ends_with(kLogExtension) && name.front() != '.' && path != own)
            others.push_back(name);
    }
    closedir(listing);
    std::sort(others.begin(), others.end());
    const std::size_t keptOthers = kept > 0 ? kept - 1 : 0;
    for (std::size_t i = 0; i + keptOthers < others.size(); ++i)
        unlink((folder + "/" + others[i]).c_str());
}

// Where the first byte that `matches` is, or text.size(). Whole blocks of 64 bytes are tested
// without a stop inside them, which the compiler does many bytes at a time; the search ends with
// the first block that holds a match, so a long frame is read no further than that.
template <typename Predicate> std::size_t FindFirstByte(std::string_view text, Predicate matches)
{
    constexpr std::size_t kBlock = 64;
    std::size_t at = 0;
    for (; at + kBlock <= text.size(); at += kBlock)
    {
        unsigned found = 0;
        for (std::size_t i = 0; i < kBlock; ++i)
            found |= matches(text[at + i]) ? 1U : 0U;
        if (found != 0)
            break;
    }
    const auto from = text.begin() + static_cast<std::ptrdiff_t>(at);
    return static_cast<std::size_t>(std::find_if(from, text.end(), matches) - text.begin());
}

// "0A": two upper-case hex digits.
void AppendHexByte(std::string& out, unsigned char byte)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

void WriteAll(int fd, std::string_view text)
{
    while (!text.empty())
    {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void CloseFile(RunningLog& log)
{
    if (log.fd >= 0)
    {
        WriteAll(log.fd, log.held);
        close(log.fd);
    }
    log.fd = -1;
    log.path.clear();
    log.held.clear();
}

RunningLog::~RunningLog()
{
    CloseFile(*this);
}

// Appends "12.345 tx 9 ...", the time and the event, with its line end.
void AppendLine(std::string& out, LogClock::duration sinceStart, std::string_view kind,
                std::string_view details)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    const long long fraction = ms % 1000;
    AppendLogNumber(out, ms / 1000);
    out += '.';
    out += static_cast<char>('0' + fraction / 100);
    out += static_cast<char>('0' + fraction / 10 % 10);
    out += static_cast<char>('0' + fraction % 10);
    out += ' ';
    out += kind;
    if (!details.empty())
    {
        out += ' ';
        out += details;
    }
    out += '\n';
}

// Adds the line to the file, at once or, when it may wait, with the lines held before it.
void AddLine(RunningLog& log, std::string_view kind, std::string_view details, bool mayWait)
{
    const LogClock::time_point now = LogClock::now();
    if (log.trace)
    {
        std::string line(kTracePrefix);
        AppendLine(line, now - log.start, kind, details);
        WriteAll(STDERR_FILENO, line);
    }
    if (log.fd < 0)
        return;
    if (log.held.empty())
        log.heldSince = now;
    AppendLine(log.held, now - log.start, kind, details);
    if (!mayWait || log.held.size() >= kHeldBytesLimit || now - log.heldSince >= kHeldTimeLimit)
    {
        WriteAll(log.fd, log.held);
        log.held.clear();
    }
}

} // namespace

std::string StartSessionLogIn(const std::string& folder, std::size_t kept)
{
    RunningLog& log = Log();
    std::string problem;
    {
        const std::lock_guard<std::mutex> guard(log.lock);
        CloseFile(log);
        log.trace = TraceRequested();
        log.active = log.trace;
        log.start = LogClock::now();
        if (folder.empty())
            return {};
        std::string path;
        log.fd = CreateLogFile(folder, path, problem);
        if (problem.empty())
            log.path = path;
        else
            CloseFile(log);
        log.active = log.fd >= 0 || log.trace;
    }
    if (problem.empty())
        PruneLogs(folder, SessionLogPath(), kept);
    return problem;
}

void StartSessionLog(std::string_view details)
{
    std::string problem;
    const std::string folder = PrivateStateFolder("logs", problem);
    if (const std::string fileProblem = StartSessionLogIn(folder, kKeptSessionLogs); !fileProblem.empty())
        problem = fileProblem;
    if (!problem.empty())
        std::fprintf(stderr, "rz4-vup: this run keeps no session log: %s\n", problem.c_str());
    LogSession("start",
               std::string(details) + " library " + RZ4_LIBRARY_VERSION + " pid " + std::to_string(getpid()));
}

void StopSessionLog()
{
    RunningLog& log = Log();
    const std::lock_guard<std::mutex> guard(log.lock);
    CloseFile(log);
    log.trace = false;
    log.active = false;
}

std::string SessionLogPath()
{
    RunningLog& log = Log();
    const std::lock_guard<std::mutex> guard(log.lock);
    return log.path;
}

bool SessionLogActive()
{
    return Log().active;
}

void LogSession(std::string_view kind, std::string_view details)
{
    RunningLog& log = Log();
    const std::lock_guard<std::mutex> guard(log.lock);
    AddLine(log, kind, details, false);
}

void LogSessionFrame(std::string_view kind, std::string_view details)
{
    RunningLog& log = Log();
    const std::lock_guard<std::mutex> guard(log.lock);
    AddLine(log, kind, details, true);
}

bool IsLogText(std::string_view bytes)
{
    const auto notText = [](char ch)
    {
        const auto byte = static_cast<unsigned char>(ch);
        return (byte < 0x20 || byte >= 0x7F) && ch != '\r' && ch != '\n';
    };
    return FindFirstByte(bytes, notText) == bytes.size();
}

std::string QuotedLogText(std::string_view text)
{
    std::string quoted;
    AppendQuotedLogText(quoted, text);
    return quoted;
}

void AppendQuotedLogText(std::string& out, std::string_view text)
{
    const auto needsEscape = [](char ch)
    {
        const auto byte = static_cast<unsigned char>(ch);
        return byte < 0x20 || byte == 0x7F || ch == '"' || ch == '\\';
    };
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    while (!text.empty())
    {
        // Frames are mostly plain text: whole runs of it are copied at once.
        const std::size_t plain = FindFirstByte(text, needsEscape);
        out.append(text.substr(0, plain));
        if (plain == text.size())
            break;
        const char ch = text[plain];
        text.remove_prefix(plain + 1);
        switch (ch)
        {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += ch;
            break;
        default:
            out += "\\x";
            AppendHexByte(out, static_cast<unsigned char>(ch));
        }
    }
    out += '"';
}

std::string HexLogBytes(std::string_view bytes, std::size_t limit)
{
    std::string hex;
    AppendHexLogBytes(hex, bytes, limit);
    return hex;
}

void AppendHexLogBytes(std::string& out, std::string_view bytes, std::size_t limit)
{
    const std::size_t shown = std::min(bytes.size(), limit);
    for (std::size_t i = 0; i < shown; ++i)
    {
        if (i > 0)
            out += ' ';
        AppendHexByte(out, static_cast<unsigned char>(bytes[i]));
    }
    if (bytes.size() > shown)
        out += " ...";
}

void AppendLogNumber(std::string& out, long long number)
{
    char digits[24];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), number);
    out.append(digits, written.ptr);
}
