/*
 * Writes, reads and removes files so that the result is lasting on disk, and reports failure as a
 * text (empty on success). A new file is a mkostemp temporary in the target folder. It is written
 * and fsynced, then renamed to a free name with RENAME_NOREPLACE, and then the folder is fsynced.
 * Reading stops at the size limit, and removal syncs the folder afterwards.
 */
#include "platform/sys/PrivateFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Names tried before giving up when files of the same name are there already.
constexpr int kMaxNameTries = 100;

// Reads errno, so it must be called right after the failing call, before anything else can change
// errno.
std::string Problem(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& path)
{
    // "log.txt" gives ".", "/x" gives "/", and "/a/b/c" gives "/a/b".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// A rename or an unlink lasts only once the folder itself is on the disk.
std::string SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Problem(folder);
    const int synced = fsync(fd);
    const std::string problem = synced == 0 ? std::string() : Problem(folder);
    close(fd);
    return problem;
}

std::string WriteAll(int fd, std::string_view content, const std::string& path)
{
    // write may take only part of the text, so the loop goes on from where it stopped. The fsync
    // makes the data lasting before the rename shows it under its real name.
    while (!content.empty())
    {
        const ssize_t written = write(fd, content.data(), content.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return Problem(path);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(fd) == 0 ? std::string() : Problem(path);
}

// Gives the temporary file the first free name; never replaces a file.
std::string PublishUnderFreeName(const std::string& temporary, const std::string& base,
                                 const std::string& extension, std::string& path)
{
    for (int number = 1; number <= kMaxNameTries; ++number)
    {
        // With base "out" and extension ".txt", the names tried are "out.txt", "out-2.txt", and so
        // on up to "out-100.txt".
        const std::string candidate =
            base + (number == 1 ? std::string() : "-" + std::to_string(number)) + extension;
        // Testing for the name and renaming happen in one step, so a file that appears in between
        // is never overwritten. Only EEXIST moves on to the next number.
        if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0)
        {
            path = candidate;
            return {};
        }
        if (errno != EEXIST)
            return Problem(candidate);
    }
    return base + extension + ": too many files of this name";
}

} // namespace

std::string WriteNewPrivateFile(const std::string& folder, const std::string& stem,
                                const std::string& extension, std::string_view content, std::string& path)
{
    path.clear();
    // The temporary file is made in the same folder, so the rename never crosses file systems, and
    // its leading dot keeps it out of plain listings.
    std::string temporary = folder + "/.tmp-" + stem + "-XXXXXX";
    // mkstemp makes the file with mode 0600 and never opens one that exists.
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Problem(folder);
    std::string problem = WriteAll(fd, content, temporary);
    // A close error counts only when nothing failed before it, so the first cause is the one
    // reported.
    if (close(fd) != 0 && problem.empty())
        problem = Problem(temporary);
    if (problem.empty())
        problem = PublishUnderFreeName(temporary, folder + "/" + stem, extension, path);
    if (!problem.empty())
    {
        // The temporary file is removed on every failure after mkostemp succeeded.
        unlink(temporary.c_str());
        path.clear();
        return problem;
    }
    // From here on the result is the folder sync's.
    return SyncFolder(folder);
}

std::string ReadSmallFile(const std::string& path, std::size_t limit, std::string& content)
{
    content.clear();
    // Non-blocking, so that a named pipe given by mistake cannot hold the program.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Problem(path);
    struct stat status = {};
    std::string problem;
    if (fstat(fd, &status) != 0)
        problem = Problem(path);
    else if (!S_ISREG(status.st_mode))
        problem = path + ": not a regular file";
    char buffer[4096];
    // The limit is checked before each append: with limit 5000, reads of 4096 and 1000 bytes fail
    // at 5096. Any problem empties content below.
    while (problem.empty())
    {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            problem = Problem(path);
        else if (got == 0)
            break;
        else if (content.size() + static_cast<std::size_t>(got) > limit)
            problem = path + ": larger than " + std::to_string(limit) + " bytes";
        else
            content.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    if (!problem.empty())
        content.clear();
    return problem;
}

std::string RemoveFileDurably(const std::string& path)
{
    // The folder is synced so that the removal lasts.
    if (unlink(path.c_str()) != 0)
        return Problem(path);
    return SyncFolder(FolderOf(path));
}
