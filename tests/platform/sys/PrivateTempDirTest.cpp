// Private temporary folders: made under $TMPDIR for the owner alone, gone with what they hold.
#include "platform/sys/PrivateTempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

class PrivateTempDirTest : public testing::Test
{
  protected:
    // A per-process parent under the system temporary folder becomes TMPDIR, so the folders Create
    // makes land where the test can inspect and delete them. Any earlier TMPDIR is saved first so
    // that TearDown can put it back.
    void SetUp() override
    {
        m_parent = fs::temp_directory_path() / ("rz4_private_dir_test_" + std::to_string(getpid()));
        fs::create_directories(m_parent);
        if (const char* old = std::getenv("TMPDIR"))
            m_oldTmpDir = old;
        setenv("TMPDIR", m_parent.c_str(), 1);
    }

    void TearDown() override
    {
        // An empty saved value is taken as unset, so a TMPDIR that was set but empty ends up
        // unset.
        if (m_oldTmpDir.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_oldTmpDir.c_str(), 1);
        // remove_all also clears whatever a failed test left behind.
        fs::remove_all(m_parent);
    }

    fs::path m_parent;
    std::string m_oldTmpDir;
};

TEST_F(PrivateTempDirTest, IsMadeUnderTmpDirForTheOwnerAlone)
{
    CPrivateTempDir dir;
    ASSERT_TRUE(dir.Create("rz4-job-"));

    const fs::path path = dir.Path();
    EXPECT_EQ(path.parent_path(), m_parent);
    EXPECT_TRUE(path.filename().string().starts_with("rz4-job-")) << path;
    EXPECT_TRUE(fs::is_directory(path));
    // Exactly owner_all (0700), so no group or other bit may be set.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
}

TEST_F(PrivateTempDirTest, GoesWithItsFilesOnRemoveAndOnDestruction)
{
    fs::path removed;
    fs::path destroyed;
    {
        CPrivateTempDir first;
        ASSERT_TRUE(first.Create("rz4-job-"));
        removed = first.Path();
        std::ofstream(removed / "work.txt") << "text";
        first.Remove();
        EXPECT_TRUE(first.Path().empty());
        // After Remove the path is empty, and a second Remove must do nothing and not fail.
        first.Remove(); // nothing left to remove

        CPrivateTempDir second;
        ASSERT_TRUE(second.Create("rz4-job-"));
        destroyed = second.Path();
        std::ofstream(destroyed / "work.txt") << "text";
    }
    EXPECT_FALSE(fs::exists(removed));
    EXPECT_FALSE(fs::exists(destroyed));
    // The parent is empty, so neither Remove nor the destructor left a folder or file behind.
    EXPECT_TRUE(fs::is_empty(m_parent));
}

TEST_F(PrivateTempDirTest, CreatingAgainReplacesTheFolderMadeBefore)
{
    CPrivateTempDir dir;
    ASSERT_TRUE(dir.Create("rz4-job-"));
    const fs::path before = dir.Path();
    ASSERT_TRUE(dir.Create("rz4-job-"));

    EXPECT_NE(dir.Path(), before.string());
    EXPECT_FALSE(fs::exists(before));
    EXPECT_TRUE(fs::is_directory(dir.Path()));
}

TEST_F(PrivateTempDirTest, FailsWhereNoFolderCanBeMade)
{
    // TMPDIR now names a folder that does not exist, so Create cannot make its folder there.
    setenv("TMPDIR", (m_parent / "missing").c_str(), 1);
    CPrivateTempDir dir;

    EXPECT_FALSE(dir.Create("rz4-job-"));
    EXPECT_TRUE(dir.Path().empty());
}

} // namespace
