/*
 * Finds the user's base folders from the XDG variables or the home folder and makes private
 * folders inside them. PrivateStateFolder drives the path: UserBaseFolder picks the base (the
 * variable, else HomeFolder plus a default suffix), MakeFolders creates each missing level with
 * mode 0700, and OwnFolderProblem then checks the program's folder and the subfolder before chmod
 * narrows them. Only absolute paths are accepted at each step, so a relative HOME or variable
 * counts as unset.
 */
#include "platform/sys/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::string HomeFolder()
{
    std::string home = AbsolutePathFrom("HOME");
    if (home.empty())
    {
        // The account database is asked only when HOME is unset or not an absolute path.
        if (const passwd* account = getpwuid(getuid()); account != nullptr && account->pw_dir != nullptr)
            home = account->pw_dir;
    }
    // A pw_dir that is empty or relative also gives an empty result.
    return home.empty() || home[0] != '/' ? std::string() : home;
}

} // namespace

std::string AbsolutePathFrom(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string UserBaseFolder(const char* variable, const char* homeDefault)
{
    std::string base = AbsolutePathFrom(variable);
    if (base.empty())
    {
        const std::string home = HomeFolder();
        if (!home.empty())
            base = home + homeDefault;
    }
    return base;
}

std::string OwnFolderProblem(const std::string& folder, bool followLink)
{
    struct stat status = {};
    // With lstat a symbolic link is examined as the link itself, which then fails the S_ISDIR
    // check.
    const int result = followLink ? stat(folder.c_str(), &status) : lstat(folder.c_str(), &status);
    if (result != 0)
        return folder + ": " + std::strerror(errno);
    if (!S_ISDIR(status.st_mode))
        return folder + ": not a folder";
    if (status.st_uid != getuid())
        return folder + ": owned by another user";
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return folder + ": others may write into it";
    return {};
}

int MakeFolders(const std::string& folder)
{
    // The search starts at index 1 so the leading slash does not make an empty first part; for
    // "/a/b" the parts are "/a", then "/a/b", because substr up to npos takes the whole string.
    // Folders that exist already (EEXIST) are passed over with their mode unchanged.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1))
    {
        const std::string part = folder.substr(0, end);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (end == std::string::npos)
            return 0;
    }
}

std::string PrivateStateFolder(const std::string& subfolder, std::string& problem)
{
    const std::string base = UserBaseFolder("XDG_STATE_HOME", "/.local/state");
    if (base.empty())
    {
        problem = "XDG_STATE_HOME is not set to an absolute path and there is no home folder";
        return {};
    }
    const std::string own = base + "/" + kOwnFolderName;
    const std::string folder = own + "/" + subfolder;
    if (const int error = MakeFolders(folder); error != 0)
    {
        problem = folder + ": " + std::strerror(error);
        return {};
    }
    // Both are checked without following links, so a link standing in for either folder is
    // refused.
    for (const std::string& part : {own, folder})
    {
        problem = OwnFolderProblem(part, false);
        // A folder of this user that others may read is closed to them.
        if (problem.empty() && chmod(part.c_str(), 0700) != 0)
            problem = part + ": " + std::strerror(errno);
        if (!problem.empty())
            return {};
    }
    return folder;
}
