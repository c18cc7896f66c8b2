/*
 * Runs the program under test as a child process and keeps this process under the device-mocking
 * preload. RunUnderDevicePreload re-executes this binary with the preload library put first in
 * LD_PRELOAD; the new image sees the preload already there and returns at once. RunProgram spawns
 * the child with this process's environment, so the child inherits the preload too. It then polls
 * the child every 100 ms until it ends or the deadline passes, and on timeout it sends SIGTERM and
 * waits for the child.
 */
#include "demo/ChildProgram.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Passed to posix_spawn, so the child gets the same LD_PRELOAD this process runs under.
extern char** environ;

namespace
{

constexpr const char* kPreload = "libumockdev-preload.so.0";

// Waits for pid and retries when a signal interrupts the wait. Returns -4 while the child still
// runs (possible only with WNOHANG), -1 when waitpid fails or a signal ended the child, otherwise
// the exit code.
int Reap(pid_t pid, int options)
{
    int status = 0;
    pid_t done = 0;
    do
        done = waitpid(pid, &status, options);
    while (done < 0 && errno == EINTR);
    if (done == 0)
        return -4; // still running
    if (done < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

void RunUnderDevicePreload(char** argv)
{
    const char* preload = std::getenv("LD_PRELOAD");
    // The substring check stops an endless re-exec loop: after execv the new image finds the
    // library here and returns.
    if (preload != nullptr && std::string_view(preload).find("libumockdev-preload") != std::string_view::npos)
        return;
    // Existing preloads are kept after ours, e.g. "libx.so" becomes
    // "libumockdev-preload.so.0:libx.so"; an empty or unset value gives the library alone.
    const std::string value =
        preload != nullptr && *preload != '\0' ? std::string(kPreload) + ":" + preload : kPreload;
    setenv("LD_PRELOAD", value.c_str(), 1);
    // execv returns only on failure; the function then returns and the process goes on without the
    // preload.
    execv("/proc/self/exe", argv);
}

int RunProgram(const std::string& path, const std::vector<std::string>& args, int timeoutSeconds)
{
    std::vector<char*> argv;
    // posix_spawn takes non-const char pointers; the strings outlive the spawn call.
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // The argument vector must end with a null pointer.
    argv.push_back(nullptr);
    pid_t pid = -1;
    // The path is used as given, with no PATH search; posix_spawn reports failure as a nonzero
    // error number.
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -3;
    // The default of 600 seconds means up to about 6000 polls of 100 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline)
    {
        const int result = Reap(pid, WNOHANG);
        if (result != -4)
            return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The blocking reap that follows collects the child, so no zombie is left; -2 is returned
    // however the child then ended.
    kill(pid, SIGTERM);
    Reap(pid, 0);
    return -2;
}
