#pragma once
// A lock that one process of the user holds at a time, found by its name: an flock on the file
// "<name>.lock" in the user's runtime folder ($XDG_RUNTIME_DIR), or in the private folder
// "/tmp/<name>-<uid>" where there is no usable runtime folder. The lock goes with the process, so
// a copy that crashed never blocks the next start.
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
    // not given it up within `timeoutMs` milliseconds (0: at once), or when no lock file can be
    // made at all.
    BOOL Lock(DWORD timeoutMs);
    // Gives the lock up; FALSE when this object does not hold it.
    BOOL Unlock();

    // The file whose flock is the lock, once Lock has opened it; empty before.
    const std::string& LockFilePath() const { return m_path; }

  private:
    BOOL OpenLockFile();

    std::string m_name;
    std::string m_path;
    int m_fd = -1;
    bool m_held = false;
};
