// The single-instance lock: one holder at a time per name, found in the runtime folder or the
// private fallback.
#include "platform/sys/NamedMutex.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

// Sets XDG_RUNTIME_DIR for one test (or removes it) and puts the old value back afterwards.
class RuntimeDirOverride
{
  public:
    explicit RuntimeDirOverride(const std::optional<std::string>& value)
    {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            m_old = old;
        if (value)
            setenv("XDG_RUNTIME_DIR", value->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    ~RuntimeDirOverride()
    {
        if (m_old)
            setenv("XDG_RUNTIME_DIR", m_old->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeDirOverride(const RuntimeDirOverride&) = delete;
    RuntimeDirOverride& operator=(const RuntimeDirOverride&) = delete;

  private:
    std::optional<std::string> m_old;
};

std::wstring UniqueName(const char* what)
{
    const std::string name = std::string("rz4_mutex_") + what + "_" + std::to_string(getpid());
    return {name.begin(), name.end()};
}

class NamedMutexTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_runtime = fs::temp_directory_path() / ("rz4_runtime_" + std::to_string(getpid()));
        fs::create_directories(m_runtime);
    }
    void TearDown() override { fs::remove_all(m_runtime); }

    fs::path m_runtime;
};

TEST_F(NamedMutexTest, OneHolderAtATimeUntilItUnlocksOrGoes)
{
    RuntimeDirOverride runtime(m_runtime.string());
    const std::wstring name = UniqueName("holder");
    CMutex first(FALSE, name.c_str());
    ASSERT_TRUE(first.Lock(0));
    EXPECT_EQ(first.LockFilePath(), (m_runtime / (std::string(name.begin(), name.end()) + ".lock")).string());
    EXPECT_TRUE(first.Lock(0)) << "a holder that locks again keeps the lock";

    {
        CMutex second(FALSE, name.c_str());
        EXPECT_FALSE(second.Lock(0));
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
    RuntimeDirOverride runtime(m_runtime.string());
    const std::wstring name = UniqueName("owned");
    CMutex owner(TRUE, name.c_str());
    CMutex second(FALSE, name.c_str());
    EXPECT_FALSE(second.Lock(0));
    EXPECT_TRUE(owner.Unlock());
}

TEST_F(NamedMutexTest, WithoutUsableRuntimeFolderUsesAPrivateFolderInTmp)
{
    const std::wstring name = UniqueName("fallback");
    const std::string narrow(name.begin(), name.end());
    const fs::path privateFolder = "/tmp/" + narrow + "-" + std::to_string(getuid());
    const std::optional<std::string> runtimes[] = {std::nullopt, std::string("relative/dir"),
                                                   (m_runtime / "missing").string()};
    for (const auto& value : runtimes)
    {
        RuntimeDirOverride runtime(value);
        CMutex first(FALSE, name.c_str());
        ASSERT_TRUE(first.Lock(0)) << value.value_or("(unset)");
        EXPECT_EQ(first.LockFilePath(), (privateFolder / (narrow + ".lock")).string());
        struct stat status = {};
        ASSERT_EQ(stat(privateFolder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700U);
        CMutex second(FALSE, name.c_str());
        EXPECT_FALSE(second.Lock(0));
    }
    fs::remove_all(privateFolder);
}

TEST_F(NamedMutexTest, FallbackFolderOpenToOthersIsNotTrusted)
{
    RuntimeDirOverride runtime(std::nullopt);
    const std::wstring name = UniqueName("open");
    const std::string narrow(name.begin(), name.end());
    const fs::path privateFolder = "/tmp/" + narrow + "-" + std::to_string(getuid());
    fs::create_directories(privateFolder);
    chmod(privateFolder.c_str(), 0777);
    CMutex mutex(FALSE, name.c_str());
    EXPECT_FALSE(mutex.Lock(0));
    EXPECT_FALSE(fs::exists(privateFolder / (narrow + ".lock")));
    fs::remove_all(privateFolder);
}

TEST_F(NamedMutexTest, SlashInTheNameStaysInsideTheFolder)
{
    RuntimeDirOverride runtime(m_runtime.string());
    CMutex mutex(FALSE, L"../escape/name");
    ASSERT_TRUE(mutex.Lock(0));
    EXPECT_EQ(mutex.LockFilePath(), (m_runtime / ".._escape_name.lock").string());
}

} // namespace
