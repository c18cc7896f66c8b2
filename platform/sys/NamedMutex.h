#pragma once
// A lock that one process of the user holds at a time, found by its name: an flock on the file
// "<name>.lock" in a folder that only the user owns. That is the user's runtime folder
// ($XDG_RUNTIME_DIR) when it is such a folder, otherwise "rz4-vup" in the user's state folder
// ($XDG_STATE_HOME, default ~/.local/state), then in the user's cache folder ($XDG_CACHE_HOME,
// default ~/.cache). A folder that another user owns or may write is never used, so nobody else
// can hold the lock. The lock goes with the process, so a copy that crashed never blocks the next
// start.
#include "platform/WinDef.h"

#include <string>

class CMutex
{
  public:
    // `name` may hold any characters; a '/' becomes '_' in the file name. Nothing is opened yet
    // unless `initiallyOwn` is TRUE, which takes the lock at once as Lock(0) would.
    CMutex(BOOL initiallyOwn, LPCWSTR name);
    ~CMutex();
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    // Takes the lock: TRUE when this object holds it. FALSE when another holder has it and has
    // not given it up within `timeoutMs` milliseconds (0: at once), or when the lock cannot be
    // taken at all (see Problem).
    BOOL Lock(DWORD timeoutMs);
    // Gives the lock up; FALSE when this object does not hold it.
    BOOL Unlock();

    // The file whose flock is the lock, once Lock has opened it; empty before.
    const std::string& LockFilePath() const { return m_path; }
    // Why the last Lock could not take the lock for another reason than a holder that has it (no
    // private folder for the lock file, or the lock itself failing); empty when it could.
    const std::string& Problem() const { return m_problem; }

  private:
    BOOL OpenLockFile();

    std::string m_name;
    std::string m_path;
    std::string m_problem;
    int m_fd = -1;
    bool m_held = false;
};
