/*
 * Lays out a throwaway program folder and runs the program from it as a child process, then
 * follows the run through its standard error. ProgramFolder makes the temporary tree and copies
 * the program and its library into it. ProgramRun builds the child's environment from this
 * process's own with ProgramEnvironment, sends standard output to a temporary file and standard
 * error to a pipe, and spawns the child. ReadMore is the only reader of the pipe, and
 * WaitForReport, WaitForExit and Terminate all work through it. Reap collects the child once, so
 * the destructor does not wait for it again.
 */
#include "tests/launcher/ProgramRun.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace
{

constexpr const char kProgramName[] = "Rz4Cpu_V0440_VupTool";
// Standard-error lines that begin with this prefix are reports; ReadMore strips the prefix before
// storing them.
constexpr const char kReportMarker[] = "rz4: ";

// This process's environment for an offscreen run: none of its own locale settings, the folder's
// runtime and state folders, and `settings` in place of its own: "NAME=value" sets a variable,
// "NAME" removes it.
std::vector<std::string> ProgramEnvironment(const ProgramFolder& folder,
                                            const std::vector<std::string>& settings)
{
    constexpr std::string_view kAsanOptions = "ASAN_OPTIONS=";
    // The name part of a setting: "PATH=/bin" gives "PATH", and "LANG", which has no '=', gives
    // itself, because find returns npos and substr then keeps the whole string.
    const auto nameOf = [](std::string_view setting) { return setting.substr(0, setting.find('=')); };
    const auto isNamedIn = [&](std::string_view setting, const std::vector<std::string>& list)
    {
        return std::any_of(list.begin(), list.end(),
                           [&](const std::string& entry) { return nameOf(entry) == nameOf(setting); });
    };
    // These are the run's defaults; any of them that `settings` names, with or without a value, is
    // left out, so {"XDG_RUNTIME_DIR"} leaves the child with no runtime folder at all.
    const std::vector<std::string> runSettings = {"QT_QPA_PLATFORM=offscreen",
                                                  "XDG_RUNTIME_DIR=" + folder.RuntimeFolder().string(),
                                                  "XDG_STATE_HOME=" + folder.StateFolder().string()};
    const std::vector<std::string> ownLocale = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
    std::vector<std::string> environment;
    // In a sanitizer build: Qt keeps allocations for the life of the process.
    std::string asanOptions = "detect_leaks=0";
    // An inherited variable is dropped when the run defaults, the locale names or `settings` name
    // it, so a setting replaces it instead of adding a duplicate. ASAN_OPTIONS is folded in
    // instead, whatever `settings` says.
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string setting = *entry;
        // An inherited ASAN_OPTIONS=abort_on_error=1 becomes abort_on_error=1:detect_leaks=0,
        // which keeps the caller's options and places leak detection last.
        if (setting.starts_with(kAsanOptions))
            asanOptions = setting.substr(kAsanOptions.size()) + ":" + asanOptions;
        else if (!isNamedIn(setting, runSettings) && !isNamedIn(setting, ownLocale) &&
                 !isNamedIn(setting, settings))
            environment.push_back(setting);
    }
    environment.push_back("ASAN_OPTIONS=" + asanOptions);
    for (const std::string& setting : runSettings)
    {
        if (!isNamedIn(setting, settings))
            environment.push_back(setting);
    }
    // Only settings with a value are added; a bare name has already done its work by keeping the
    // variable out above.
    for (const std::string& setting : settings)
    {
        if (setting.find('=') != std::string::npos)
            environment.push_back(setting);
    }
    return environment;
}

} // namespace

ProgramFolder::ProgramFolder()
{
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the pattern string
    // becomes the root's path.
    std::string pattern = (fs::temp_directory_path() / "rz4_launcher_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    m_root = pattern;
    m_folder = m_root / "program";
    m_runtime = m_root / "runtime";
    m_home = m_root / "home";
    m_state = m_root / "state";
    fs::create_directory(m_folder);
    fs::create_directory(m_state);
    fs::create_directory(m_runtime);
    fs::create_directory(m_home);
    // The XDG base directory rules ask that a runtime folder be accessible to its owner only.
    fs::permissions(m_runtime, fs::perms::owner_all);
    Add(RZ4_PROGRAM_PATH, kProgramName);
    Add(RZ4_LIBRARY_PATH, "Rz4Cpu_V0440.dll");
}

ProgramFolder::~ProgramFolder()
{
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

void ProgramFolder::Add(const fs::path& source, const std::string& name) const
{
    fs::copy_file(source, m_folder / name, fs::copy_options::overwrite_existing);
}

void ProgramFolder::Write(const std::string& name, const std::vector<unsigned char>& bytes) const
{
    std::ofstream(m_folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

fs::path ProgramFolder::Program() const
{
    return m_folder / kProgramName;
}

ProgramRun::ProgramRun(const ProgramFolder& folder, const std::vector<std::string>& arguments,
                       const std::vector<std::string>& settings, Attendance attendance)
{
    // Standard output goes to a file rather than a pipe, so only standard error needs reading
    // while the program runs. mkstemp creates the file empty, and it is closed here so the child
    // can open it by name.
    std::string stdoutPattern = (fs::temp_directory_path() / "rz4_stdout_XXXXXX").string();
    const int stdoutFd = mkstemp(stdoutPattern.data());
    if (stdoutFd < 0)
        throw std::runtime_error("cannot make a file for standard output");
    close(stdoutFd);
    m_stdoutFile = stdoutPattern;
    int pipeFds[2];
    // O_CLOEXEC keeps both pipe ends out of the child, except where dup2 places the write end on
    // the child's standard error.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_stdoutFile.c_str(), O_WRONLY, 0);

    const std::string program = folder.Program().string();
    const std::vector<std::string> environment = ProgramEnvironment(folder, settings);
    std::vector<char*> envp;
    for (const std::string& setting : environment)
        envp.push_back(const_cast<char*>(setting.c_str()));
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    if (attendance == Attendance::Unattended)
        argv.push_back(const_cast<char*>("--unattended"));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const int error = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed, or reading the pipe would never reach
    // end-of-file after the child exits.
    close(pipeFds[1]);
    m_stderr = pipeFds[0];
    if (error != 0)
    {
        close(m_stderr);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    }
}

ProgramRun::~ProgramRun()
{
    // Killing and then reaping ensures no child outlives the test or stays a zombie; Reap has
    // already set m_pid to -1 after an earlier wait.
    if (m_pid > 0)
    {
        kill(m_pid, SIGKILL);
        Reap();
    }
    if (m_stderr >= 0)
        close(m_stderr);
    std::error_code ignored;
    fs::remove(m_stdoutFile, ignored);
}

std::string ProgramRun::StandardOutput() const
{
    std::ifstream in(m_stdoutFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool ProgramRun::ReadMore(int guardMs)
{
    if (m_stderr < 0)
        return false;
    // poll is retried when a signal interrupts it. A result of 0 means guardMs passed with nothing
    // to read, which leaves the pipe open so WaitForExit can tell a hang from an exit.
    pollfd waiting{m_stderr, POLLIN, 0};
    int ready;
    while ((ready = poll(&waiting, 1, guardMs)) < 0 && errno == EINTR)
    {
    }
    if (ready <= 0)
        return false;
    char buffer[4096];
    const ssize_t count = read(m_stderr, buffer, sizeof buffer);
    // End-of-file, or a read error, closes the pipe; m_stderr is then -1, so every later call
    // returns false at once.
    if (count <= 0)
    {
        close(m_stderr);
        m_stderr = -1;
        return false;
    }
    m_pending.append(buffer, static_cast<std::size_t>(count));
    std::size_t end;
    // Only whole lines are sorted, and a partial line waits in m_pending; "rz4: ready\nabc" gives
    // the report "ready" and leaves "abc" pending.
    while ((end = m_pending.find('\n')) != std::string::npos)
    {
        const std::string line = m_pending.substr(0, end);
        m_pending.erase(0, end + 1);
        if (line.starts_with(kReportMarker))
            m_reports.push_back(line.substr(std::strlen(kReportMarker)));
        else
            m_otherOutput += line + "\n";
    }
    return true;
}

bool ProgramRun::WaitForReport(const std::string& start)
{
    // Starting at 0 means reports read before this call count too; seen then resumes where it
    // stopped, so each report is checked once per call.
    std::size_t seen = 0;
    do
    {
        for (; seen < m_reports.size(); ++seen)
        {
            if (m_reports[seen].starts_with(start))
                return true;
        }
    } while (ReadMore());
    return false;
}

int ProgramRun::WaitForExit(int guardMs)
{
    while (ReadMore(guardMs))
    {
    }
    // ReadMore stops either at end-of-file, which closes m_stderr, or after guardMs without
    // output, which leaves m_stderr open.
    if (m_stderr >= 0) // hung: standard error is still open
        kill(m_pid, SIGKILL);
    return Reap();
}

void ProgramRun::Terminate()
{
    if (m_pid > 0)
        kill(m_pid, SIGTERM);
    WaitForExit();
}

int ProgramRun::Reap()
{
    if (m_pid <= 0)
        return -1;
    int status = 0;
    // waitpid is retried when interrupted; resetting m_pid stops the destructor and later calls
    // from waiting again.
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
