// The single-instance lock: one holder at a time per name, kept in a folder that only the user
// owns (the runtime folder, else the user's state folder, else the cache folder), and a clear
// problem when there is no such folder.
#include "platform/sys/NamedMutex.h"

#include "tests/support/EnvironmentOverride.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

// An account that is not this test's (tests may run as root, which owns everything it makes).
constexpr uid_t kOtherUser = 65534;

std::wstring UniqueName(const char* what)
{
    const std::string name = std::string("rz4_mutex_") + what + "_" + std::to_string(getpid());
    return {name.begin(), name.end()};
}

std::string Narrow(const std::wstring& name)
{
    return {name.begin(), name.end()};
}

// A folder that another user owns and may write, as someone else could leave it.
void MakeForeignFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    ASSERT_EQ(chown(folder.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
}

class NamedMutexTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("rz4_mutex_" + std::to_string(getpid()));
        fs::create_directories(m_root / "runtime");
        fs::permissions(m_root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directories(m_root / "home");
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path Runtime() const { return m_root / "runtime"; }
    fs::path Home() const { return m_root / "home"; }
    fs::path StateFolder() const { return Home() / ".local/state/rz4-vup"; }
    fs::path CacheFolder() const { return Home() / ".cache/rz4-vup"; }

    // A new user's environment: a home folder, no base folders named, and `runtime` (none: unset).
    EnvironmentOverride NewUser(const std::optional<std::string>& runtime) const
    {
        return EnvironmentOverride({{"HOME", Home().string()},
                                    {"XDG_RUNTIME_DIR", runtime},
                                    {"XDG_STATE_HOME", std::nullopt},
                                    {"XDG_CACHE_HOME", std::nullopt}});
    }

    fs::path m_root;
};

TEST_F(NamedMutexTest, OneHolderAtATimeUntilItUnlocksOrGoes)
{
    const auto environment = NewUser(Runtime().string());
    const std::wstring name = UniqueName("holder");
    CMutex first(FALSE, name.c_str());
    ASSERT_TRUE(first.Lock(0)) << first.Problem();
    EXPECT_EQ(first.LockFilePath(), (Runtime() / (Narrow(name) + ".lock")).string());
    EXPECT_TRUE(first.Lock(0)) << "a holder that locks again keeps the lock";

    {
        CMutex second(FALSE, name.c_str());
        EXPECT_FALSE(second.Lock(0));
        EXPECT_EQ(second.Problem(), "") << "a holder that has it is no problem";
        EXPECT_FALSE(second.Lock(60)) << "the holder does not give it up meanwhile";
        EXPECT_FALSE(second.Unlock()) << "only the holder unlocks";
        ASSERT_TRUE(first.Unlock());
        EXPECT_TRUE(second.Lock(0));
        EXPECT_FALSE(first.Lock(0));
    } // the second holder goes: its lock goes with it

    EXPECT_TRUE(first.Lock(0));
    CMutex otherName(FALSE, UniqueName("other").c_str());
    EXPECT_TRUE(otherName.Lock(0)) << "names are separate locks";
}

TEST_F(NamedMutexTest, InitiallyOwnedTakesTheLockAtOnce)
{
    const auto environment = NewUser(Runtime().string());
    const std::wstring name = UniqueName("owned");
    CMutex owner(TRUE, name.c_str());
    CMutex second(FALSE, name.c_str());
    EXPECT_FALSE(second.Lock(0));
    EXPECT_TRUE(owner.Unlock());
}

struct RuntimeCase
{
    const char* name;
    // What XDG_RUNTIME_DIR says ("@" stands for the test's runtime folder), none: unset.
    std::optional<std::string> runtime;
    // Done to the runtime folder before the lock is taken.
    void (*prepare)(const fs::path& runtime);
};

void PrintTo(const RuntimeCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnusableRuntimeFolder : public NamedMutexTest, public testing::WithParamInterface<RuntimeCase>
{
};

// Without a runtime folder of the user's own, the lock goes to the user's state folder, made for
// it open to the user alone; the folder in /tmp that an earlier version used is never touched,
// even when someone else has made it first.
TEST_P(UnusableRuntimeFolder, LockGoesToTheUsersOwnStateFolder)
{
    const RuntimeCase& c = GetParam();
    std::optional<std::string> runtime = c.runtime;
    if (runtime == "@")
        runtime = Runtime().string();
    if (c.prepare != nullptr)
        c.prepare(Runtime());
    const auto environment = NewUser(runtime);
    const std::wstring name = UniqueName("fallback");
    const fs::path tmpFolder = "/tmp/" + Narrow(name) + "-" + std::to_string(getuid());
    MakeForeignFolder(tmpFolder);

    CMutex first(FALSE, name.c_str());
    ASSERT_TRUE(first.Lock(0)) << first.Problem();
    EXPECT_EQ(first.LockFilePath(), (StateFolder() / (Narrow(name) + ".lock")).string());
    struct stat status = {};
    ASSERT_EQ(stat(StateFolder().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700U);
    ASSERT_EQ(stat(first.LockFilePath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
    CMutex second(FALSE, name.c_str());
    EXPECT_FALSE(second.Lock(0));
    EXPECT_TRUE(fs::is_empty(tmpFolder));
    fs::remove_all(tmpFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableRuntimeFolder,
    testing::Values(RuntimeCase{"Unset", std::nullopt, nullptr},
                    RuntimeCase{"Relative", "relative/dir", nullptr},
                    RuntimeCase{"Missing", "/nonexistent/rz4-runtime", nullptr},
                    RuntimeCase{"OwnedByAnotherUser", "@",
                                [](const fs::path& runtime)
                                { ASSERT_EQ(chown(runtime.c_str(), kOtherUser, 0), 0); }},
                    RuntimeCase{"OpenToOthers", "@",
                                [](const fs::path& runtime) { ASSERT_EQ(chmod(runtime.c_str(), 0777), 0); }}),
    [](const testing::TestParamInfo<RuntimeCase>& info) { return std::string(info.param.name); });

TEST_F(NamedMutexTest, BaseFoldersNamedByTheEnvironmentComeFirst)
{
    const auto environment = EnvironmentOverride({{"HOME", Home().string()},
                                                  {"XDG_RUNTIME_DIR", std::nullopt},
                                                  {"XDG_STATE_HOME", (m_root / "state").string()},
                                                  {"XDG_CACHE_HOME", (m_root / "cache").string()}});
    const std::wstring name = UniqueName("named");
    CMutex mutex(FALSE, name.c_str());
    ASSERT_TRUE(mutex.Lock(0)) << mutex.Problem();
    EXPECT_EQ(mutex.LockFilePath(), (m_root / "state/rz4-vup" / (Narrow(name) + ".lock")).string());
}

TEST_F(NamedMutexTest, StateFolderOfAnotherUserLeavesTheCacheFolder)
{
    const auto environment = NewUser(std::nullopt);
    MakeForeignFolder(StateFolder());
    const std::wstring name = UniqueName("cache");
    CMutex mutex(FALSE, name.c_str());
    ASSERT_TRUE(mutex.Lock(0)) << mutex.Problem();
    EXPECT_EQ(mutex.LockFilePath(), (CacheFolder() / (Narrow(name) + ".lock")).string());
    EXPECT_TRUE(fs::is_empty(StateFolder()));
}

TEST_F(NamedMutexTest, NoFolderOfTheUsersOwnIsAProblemNotAHolder)
{
    const auto environment = NewUser(std::nullopt);
    MakeForeignFolder(StateFolder());
    // A link to a folder the user owns is not taken for the folder itself either.
    fs::create_directories(CacheFolder().parent_path());
    fs::create_directory_symlink(Runtime(), CacheFolder());
    CMutex mutex(FALSE, UniqueName("none").c_str());
    EXPECT_FALSE(mutex.Lock(0));
    EXPECT_NE(mutex.Problem().find(StateFolder().string() + ": owned by another user"), std::string::npos)
        << mutex.Problem();
    EXPECT_NE(mutex.Problem().find(CacheFolder().string() + ": not a folder"), std::string::npos)
        << mutex.Problem();
    EXPECT_EQ(mutex.LockFilePath(), "");
    EXPECT_TRUE(fs::is_empty(StateFolder()));
    EXPECT_TRUE(fs::is_empty(Runtime()));
}

TEST_F(NamedMutexTest, SlashInTheNameStaysInsideTheFolder)
{
    const auto environment = NewUser(Runtime().string());
    CMutex mutex(FALSE, L"../escape/name");
    ASSERT_TRUE(mutex.Lock(0));
    EXPECT_EQ(mutex.LockFilePath(), (Runtime() / ".._escape_name.lock").string());
}

} // namespace
