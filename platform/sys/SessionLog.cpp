#include "platform/sys/SessionLog.h"

#include "platform/sys/UserFolders.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr std::string_view kLogExtension = ".log";
constexpr std::string_view kTracePrefix = "rz4-log: ";

struct RunningLog
{
    std::mutex lock;
    int fd = -1;
    bool trace = false;
    std::string path;
    std::chrono::steady_clock::time_point start;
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

// "20261213-071320.123456-4711": the wall-clock time to the microsecond, so that names sort in
// the order the runs started, and the process.
std::string RunStem()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    localtime_r(&now.tv_sec, &parts);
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
        close(log.fd);
    log.fd = -1;
    log.path.clear();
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
        log.start = std::chrono::steady_clock::now();
        if (folder.empty())
            return {};
        std::string path;
        log.fd = CreateLogFile(folder, path, problem);
        if (problem.empty())
            log.path = path;
        else
            CloseFile(log);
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
}

std::string SessionLogPath()
{
    RunningLog& log = Log();
    const std::lock_guard<std::mutex> guard(log.lock);
    return log.path;
}

bool SessionLogActive()
{
    RunningLog& log = Log();
    const std::lock_guard<std::mutex> guard(log.lock);
    return log.fd >= 0 || log.trace;
}

void LogSession(std::string_view kind, std::string_view details)
{
    RunningLog& log = Log();
    const std::lock_guard<std::mutex> guard(log.lock);
    if (log.fd < 0 && !log.trace)
        return;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - log.start);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%lld.%03lld ", static_cast<long long>(elapsed.count() / 1000),
                  static_cast<long long>(elapsed.count() % 1000));
    std::string line = seconds;
    line.append(kind);
    if (!details.empty())
    {
        line += ' ';
        line.append(details);
    }
    line += '\n';
    if (log.fd >= 0)
        WriteAll(log.fd, line);
    if (log.trace)
        WriteAll(STDERR_FILENO, std::string(kTracePrefix) + line);
}

std::string QuotedLogText(std::string_view text)
{
    std::string quoted = "\"";
    for (const char ch : text)
    {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch)
        {
        case '\r':
            quoted += "\\r";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        case '"':
        case '\\':
            quoted += '\\';
            quoted += ch;
            break;
        default:
            if (byte < 0x20 || byte == 0x7F)
            {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
                quoted += escaped;
            }
            else
            {
                quoted += ch;
            }
        }
    }
    return quoted + "\"";
}

std::string HexLogBytes(std::string_view bytes, std::size_t limit)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    const std::size_t shown = std::min(bytes.size(), limit);
    for (std::size_t i = 0; i < shown; ++i)
    {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (i > 0)
            hex += ' ';
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    if (bytes.size() > shown)
        hex += " ...";
    return hex;
}
