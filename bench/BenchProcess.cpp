// The operating-system side of the figures: processor affinity, /proc, fork and spawn.
#include "bench/BenchProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// The spawned program gets this process's environment through it.
extern char** environ;

int StartChildProcess(const std::function<int()>& work)
{
    // Buffered output is flushed before the fork, so the child does not write it a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        // The child ends by _exit with work's result as its status, so no atexit handlers or
        // static destructors run in it; a failed fork hands -1 to the caller.
        _exit(work());
    }
    return child;
}

bool ChildEndedWell(int child)
{
    // A pid of zero or less, as a failed fork gives, counts as failure without any wait.
    if (child <= 0)
    {
        return false;
    }
    int status = 0;
    // An interrupted wait is retried; a child ended by a signal is not a good end.
    while (waitpid(child, &status, 0) < 0)
    {
        if (errno != EINTR)
        {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<stCorePair> TwoCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
    {
        return std::nullopt;
    }
    int found[2] = {-1, -1};
    int count = 0;
    // The two lowest-numbered allowed processors are taken: with 2, 5 and 7 allowed, the tool gets
    // 2 and the simulator 5.
    for (int processor = 0; processor < CPU_SETSIZE && count < 2; ++processor)
    {
        if (CPU_ISSET(processor, &allowed))
        {
            found[count++] = processor;
        }
    }
    if (count < 2)
    {
        return std::nullopt;
    }
    return stCorePair{found[0], found[1]};
}

bool PinThisThread(int processor)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return pthread_setaffinity_np(pthread_self(), sizeof set, &set) == 0;
}

double ThreadProcessorSeconds()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    // For example, 1 s and 250000000 ns give 1.25.
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

void ResetPeakResident()
{
    // "5" resets the peak resident size to the present one.
    std::ofstream("/proc/self/clear_refs") << "5";
}

long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.starts_with("VmHWM:"))
        {
            // A line such as "VmHWM:    1234 kB" leaves "    1234 kB", which stol reads as 1234,
            // skipping the spaces and stopping at the unit.
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

std::optional<double> InChildProcess(const std::function<std::optional<double>()>& work)
{
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
    {
        return std::nullopt;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        close(channel[0]);
        const std::optional<double> value = work();
        // The child sends the raw double, and exits 1 when work gave none or the write came up
        // short.
        const bool sent =
            value && write(channel[1], &*value, sizeof *value) == static_cast<ssize_t>(sizeof *value);
        _exit(sent ? 0 : 1);
    }
    // The parent closes its write end, so read sees end of file instead of blocking when the child
    // ends without writing.
    close(channel[1]);
    double value = 0;
    const bool received =
        child > 0 && read(channel[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
    close(channel[0]);
    const bool ended = ChildEndedWell(child);
    if (!received || !ended)
    {
        return std::nullopt;
    }
    return value;
}

std::optional<double> SecondsToFirstLine(const std::string& program, int limitMs)
{
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
    {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end; O_CLOEXEC closes the original
    // descriptors of both ends in the child once the program starts.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::string programArgument = program;
    // The argument vector holds only the program name, taken from a copy because it needs
    // non-const characters.
    char* arguments[] = {programArgument.data(), nullptr};

    // The clock starts before the spawn, so the time includes starting the program.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    const bool started = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Closing the parent's write end lets a program that ends without output show as end of file,
    // which counts as not reported.
    close(output[1]);
    bool reported = false;
    double seconds = 0;
    if (started)
    {
        pollfd wait{output[0], POLLIN, 0};
        char first = 0;
        // Only the first byte is waited for, and the clock stops once it is read.
        reported = poll(&wait, 1, limitMs) == 1 && read(output[0], &first, 1) == 1;
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The child is killed and reaped whether it reported or not.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(output[0]);
    if (!reported)
    {
        return std::nullopt;
    }
    return seconds;
}
