#pragma once
// A fresh folder as the user's state folder ($XDG_STATE_HOME) for the life of one test, so that
// what the tool keeps there (link-area backups) is seen by the test and never reaches the real
// one. The folder goes afterwards.
#include "tests/support/EnvironmentOverride.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

class TemporaryStateHome
{
  public:
    TemporaryStateHome()
        : m_root(std::filesystem::temp_directory_path() /
                 ("rz4_state_" + std::to_string(getpid()) + "_" + std::to_string(NextNumber()))),
          m_environment({{"XDG_STATE_HOME", (m_root / "state").string()}})
    {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "state");
    }
    ~TemporaryStateHome()
    {
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    TemporaryStateHome(const TemporaryStateHome&) = delete;
    TemporaryStateHome& operator=(const TemporaryStateHome&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path State() const { return m_root / "state"; }
    std::filesystem::path Backups() const { return State() / "rz4-vup" / "backups"; }

    // Every entry of the backups folder (temporary files included), by name.
    std::vector<std::filesystem::path> BackupEntries() const
    {
        std::vector<std::filesystem::path> entries;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Backups(), error))
            entries.push_back(entry.path());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

  private:
    static int NextNumber()
    {
        static std::atomic<int> number{0};
        return ++number;
    }

    std::filesystem::path m_root;
    EnvironmentOverride m_environment;
};
