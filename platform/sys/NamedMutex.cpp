#include "platform/sys/NamedMutex.h"

#include "platform/res/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// How often a waiting Lock tries again.
constexpr long kRetryIntervalMs = 20;

std::string FileNameOf(std::wstring_view name)
{
    std::string file = WideToUtf8(name);
    std::replace(file.begin(), file.end(), '/', '_');
    return file.empty() ? std::string("_") : file;
}

// The user's runtime folder, when the environment names one that is an absolute path to a
// folder the user may write.
std::string RuntimeFolder()
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (folder == nullptr || folder[0] != '/')
        return {};
    struct stat status = {};
    if (stat(folder, &status) != 0 || !S_ISDIR(status.st_mode) || access(folder, W_OK | X_OK) != 0)
        return {};
    return folder;
}

// "/tmp/<name>-<uid>", made if need be; only a real folder of this user that nobody else may
// enter is taken, so that no one else can hold or remove the lock file.
std::string PrivateFolder(const std::string& name)
{
    const std::string folder = "/tmp/" + name + "-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat status = {};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != getuid() ||
        (status.st_mode & 0077) != 0)
        return {};
    return folder;
}

int OpenIn(const std::string& folder, const std::string& file)
{
    if (folder.empty())
        return -1;
    const std::string path = folder + "/" + file + ".lock";
    return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

void SleepMs(long ms)
{
    timespec interval{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&interval, &interval) != 0 && errno == EINTR)
    {
    }
}

} // namespace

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
    std::string folder = RuntimeFolder();
    m_fd = OpenIn(folder, m_name);
    if (m_fd < 0)
    {
        folder = PrivateFolder(m_name);
        m_fd = OpenIn(folder, m_name);
    }
    if (m_fd < 0)
        return FALSE;
    m_path = folder + "/" + m_name + ".lock";
    return TRUE;
}

BOOL CMutex::Lock(DWORD timeoutMs)
{
    if (m_held)
        return TRUE;
    if (!OpenLockFile())
        return FALSE;
    long waitedMs = 0;
    while (flock(m_fd, LOCK_EX | LOCK_NB) != 0)
    {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waitedMs >= static_cast<long>(timeoutMs))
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
    flock(m_fd, LOCK_UN);
    m_held = false;
    return TRUE;
}
