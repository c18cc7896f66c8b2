/*
 * Implements CMutex as an flock on a per-name file in a private folder. Lock opens the lock file
 * on first use and keeps the descriptor until destruction. It then tries a non-blocking flock,
 * sleeping kRetryIntervalMs between tries until the timeout is used up. Unlock drops the flock but
 * keeps the file open, so a later Lock reuses the same descriptor. m_problem is cleared at each
 * Lock and set only for failures other than another holder.
 */
#include "platform/sys/NamedMutex.h"

#include "platform/res/Utf8.h"
#include "platform/sys/UserFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// How often a waiting Lock tries again.
constexpr long kRetryIntervalMs = 20;

// A '/' would reach into another folder, so it becomes '_': L"a/b" gives "a_b". An empty name
// gives "_", so the file is never just ".lock".
std::string FileNameOf(std::wstring_view name)
{
    std::string file = WideToUtf8(name);
    std::replace(file.begin(), file.end(), '/', '_');
    return file.empty() ? std::string("_") : file;
}

// The folder for the lock file, with the reasons why earlier choices were passed over added to
// `passedOver`; empty when there is none.
std::string LockFolder(std::vector<std::string>& passedOver)
{
    // The runtime folder is only checked (OwnFolderProblem with true), never created, unlike the
    // two fallbacks below.
    const std::string runtime = AbsolutePathFrom("XDG_RUNTIME_DIR");
    if (runtime.empty())
        passedOver.emplace_back("XDG_RUNTIME_DIR is not set to an absolute path");
    else if (std::string problem = OwnFolderProblem(runtime, true); !problem.empty())
        passedOver.push_back(std::move(problem));
    else
        return runtime;

    // State, then cache: each folder is first made, then its ownership is checked, and the first
    // one that passes wins.
    for (const auto& [variable, homeDefault] :
         {std::pair{"XDG_STATE_HOME", "/.local/state"}, std::pair{"XDG_CACHE_HOME", "/.cache"}})
    {
        const std::string base = UserBaseFolder(variable, homeDefault);
        if (base.empty())
        {
            passedOver.emplace_back(std::string(variable) +
                                    " is not set to an absolute path and there is no home folder");
            continue;
        }
        const std::string folder = base + "/" + kOwnFolderName;
        if (const int error = MakeFolders(folder); error != 0)
        {
            passedOver.push_back(folder + ": " + std::strerror(error));
            continue;
        }
        std::string problem = OwnFolderProblem(folder, false);
        if (problem.empty())
            return folder;
        passedOver.push_back(std::move(problem));
    }
    return {};
}

// {"a", "b"} gives "a; b"; no parts give an empty string.
std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

void SleepMs(long ms)
{
    // 20 ms gives {0, 20000000}. nanosleep writes the time still left back into interval, so an
    // interrupted sleep resumes for only the rest.
    timespec interval{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&interval, &interval) != 0 && errno == EINTR)
    {
    }
}

} // namespace

// A null name is taken as empty. The result of Lock(0) is not returned, so a failure there shows
// only through Problem().
CMutex::CMutex(BOOL initiallyOwn, LPCWSTR name) : m_name(FileNameOf(name ? name : L""))
{
    if (initiallyOwn)
        Lock(0);
}

CMutex::~CMutex()
{
    if (m_fd >= 0)
        close(m_fd); // gives up the lock as well
}

BOOL CMutex::OpenLockFile()
{
    if (m_fd >= 0)
        return TRUE;
    std::vector<std::string> passedOver;
    const std::string folder = LockFolder(passedOver);
    if (folder.empty())
    {
        m_problem = "no private folder for the lock file (" + Joined(passedOver) + ")";
        return FALSE;
    }
    const std::string path = folder + "/" + m_name + ".lock";
    // O_NOFOLLOW refuses a link as the last path part. O_CLOEXEC keeps child programs from
    // inheriting the descriptor, and with it the lock.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        m_problem = path + ": " + std::strerror(errno);
        return FALSE;
    }
    struct stat status = {};
    // The checks run on the open descriptor, so the file checked is the file that gets locked.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != getuid())
    {
        close(fd);
        m_problem = path + ": not a file of this user";
        return FALSE;
    }
    m_fd = fd;
    m_path = path;
    return TRUE;
}

BOOL CMutex::Lock(DWORD timeoutMs)
{
    m_problem.clear();
    // A lock already held is not taken twice. m_problem is cleared above, so this success leaves
    // it empty.
    if (m_held)
        return TRUE;
    if (!OpenLockFile())
        return FALSE;
    long waitedMs = 0;
    while (flock(m_fd, LOCK_EX | LOCK_NB) != 0)
    {
        // EINTR is retried like a lock held by another; any other error ends the wait with a
        // Problem.
        if (errno != EWOULDBLOCK && errno != EINTR)
        {
            m_problem = m_path + ": " + std::strerror(errno);
            return FALSE;
        }
        // The wait is counted in sleeps, not clock time. Timeout 50 tries at 0, 20 and 40 ms
        // waited, then stops at 60; timeout 0 makes one try. This FALSE leaves m_problem empty.
        if (waitedMs >= static_cast<long>(timeoutMs))
            return FALSE;
        SleepMs(kRetryIntervalMs);
        waitedMs += kRetryIntervalMs;
    }
    m_held = true;
    return TRUE;
}

BOOL CMutex::Unlock()
{
    if (!m_held)
        return FALSE;
    // The file stays open, so the next Lock skips OpenLockFile.
    flock(m_fd, LOCK_UN);
    m_held = false;
    return TRUE;
}
