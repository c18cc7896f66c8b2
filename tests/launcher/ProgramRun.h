#pragma once
// The program started as a user starts it, from a program folder that a test lays out, with the
// display offscreen, unattended (its --unattended option) unless a test asks otherwise, and the
// unattended run's reports read from its standard error.
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// A temporary program folder with the program and its library in it, a runtime folder of its own,
// so that runs from different tests never share a lock, a state folder of its own for what the
// program keeps (session logs), and an empty home folder for runs that name it. All are removed
// afterwards.
class ProgramFolder
{
  public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // Copies `source` into the folder as `name`.
    void Add(const std::filesystem::path& source, const std::string& name) const;
    // Writes `bytes` into the folder as file `name`.
    void Write(const std::string& name, const std::vector<unsigned char>& bytes) const;
    std::filesystem::path Program() const;
    const std::filesystem::path& RuntimeFolder() const { return m_runtime; }
    const std::filesystem::path& HomeFolder() const { return m_home; }
    const std::filesystem::path& StateFolder() const { return m_state; }

  private:
    std::filesystem::path m_root;
    std::filesystem::path m_folder;
    std::filesystem::path m_runtime;
    std::filesystem::path m_home;
    std::filesystem::path m_state;
};

enum class Attendance
{
    Unattended, // --unattended comes before the test's own arguments
    Attended,   // the test's arguments alone: boxes show and wait for a person
};

class ProgramRun
{
  public:
    // How long a wait may last before the program is taken for hung and killed.
    static constexpr int kHangGuardMs = 60'000;

    // Starts the program with `arguments` and the environment `settings` ("LANG=de_DE.UTF-8" sets a
    // variable, "XDG_RUNTIME_DIR" alone removes it); no locale setting of this process reaches it,
    // and the runtime and state folders are the program folder's unless `settings` names others or
    // none.
    explicit ProgramRun(const ProgramFolder& folder, const std::vector<std::string>& arguments = {},
                        const std::vector<std::string>& settings = {"LANG=C.UTF-8"},
                        Attendance attendance = Attendance::Unattended);
    // Kills the program if it still runs.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Reads until a report that begins with `start` arrives; false when the program ended (or
    // hung) without one.
    bool WaitForReport(const std::string& start);
    // Reads until the program ends; its exit code, or -1 when it was ended by a signal or was
    // still running after `guardMs` without writing (and is killed).
    int WaitForExit(int guardMs = kHangGuardMs);
    // Ends the program (SIGTERM) and waits for it.
    void Terminate();

    // Every report so far, without its "rz4: " marker.
    const std::vector<std::string>& Reports() const { return m_reports; }
    // Everything else the program wrote on standard error so far.
    const std::string& OtherOutput() const { return m_otherOutput; }
    // Everything the program wrote on standard output so far.
    std::string StandardOutput() const;

  private:
    // Reads what the program has written; false once its standard error is closed or the wait
    // has lasted `guardMs`.
    bool ReadMore(int guardMs = kHangGuardMs);
    int Reap();

    pid_t m_pid = -1;
    int m_stderr = -1;
    std::filesystem::path m_stdoutFile;
    std::string m_pending;
    std::vector<std::string> m_reports;
    std::string m_otherOutput;
};
