// Private files written whole or not at all, read with a size limit and removed; and the private
// state folder they live in, under $XDG_STATE_HOME or ~/.local/state.
#include "platform/sys/PrivateFile.h"

#include "platform/sys/UserFolders.h"
#include "tests/support/TemporaryStateHome.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

// Masks with 07777 so the setuid, setgid and sticky bits count as well, and a match with 0600
// fails if any of them is set. A failed stat records a test failure and returns 0, because status
// starts zeroed.
unsigned ModeOf(const fs::path& path)
{
    struct stat status = {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777U;
}

// Reads in binary mode so line ends come back byte for byte. A file that cannot be opened gives an
// empty string, because the iterator over a failed stream is already at its end.
std::string FileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class PrivateFileTest : public testing::Test
{
  protected:
    // Each test gets its own "files" folder under the temporary state home, so Names sees only
    // what that test made.
    void SetUp() override
    {
        m_folder = m_home.Root() / "files";
        fs::create_directories(m_folder);
    }

    // The names in the test folder.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        // Sorted so the result can be compared with an expected vector whatever order the
        // directory lists its entries in.
        std::sort(names.begin(), names.end());
        return names;
    }

    TemporaryStateHome m_home;
    fs::path m_folder;
};

TEST_F(PrivateFileTest, WritesAnOwnerOnlyFileAndLeavesNoTemporaryFile)
{
    std::string path;
    // An empty string from WriteNewPrivateFile means success, and the out-parameter receives the
    // full path of the file written.
    ASSERT_EQ(WriteNewPrivateFile(m_folder, "areas", ".txt", "hex\ntext\n", path), "");
    EXPECT_EQ(path, (m_folder / "areas.txt").string());
    EXPECT_EQ(FileText(path), "hex\ntext\n");
    EXPECT_EQ(ModeOf(path), 0600U);
    // Only the final name is in the folder, so no temporary or partly written file stayed beside
    // it.
    EXPECT_EQ(Names(), std::vector<std::string>{"areas.txt"});
}

TEST_F(PrivateFileTest, NeverReplacesAFileOfTheSameName)
{
    std::string first;
    std::string second;
    std::string third;
    ASSERT_EQ(WriteNewPrivateFile(m_folder, "areas", ".txt", "one", first), "");
    ASSERT_EQ(WriteNewPrivateFile(m_folder, "areas", ".txt", "two", second), "");
    ASSERT_EQ(WriteNewPrivateFile(m_folder, "areas", ".txt", "three", third), "");
    EXPECT_EQ(FileText(first), "one");
    EXPECT_EQ(FileText(second), "two");
    EXPECT_EQ(FileText(third), "three");
    // Byte-wise sorting puts "areas-2.txt" and "areas-3.txt" before "areas.txt", because '-' sorts
    // before '.'.
    EXPECT_EQ(Names(), (std::vector<std::string>{"areas-2.txt", "areas-3.txt", "areas.txt"}));
}

TEST_F(PrivateFileTest, AFolderThatCannotTakeTheFileLeavesNothing)
{
    // The out-parameter starts non-empty, so the test shows that a failure clears it rather than
    // leaving it as it was.
    std::string path = "earlier";
    EXPECT_NE(WriteNewPrivateFile((m_folder / "missing").string(), "areas", ".txt", "x", path), "");
    EXPECT_EQ(path, "");
    EXPECT_EQ(Names(), std::vector<std::string>{});
}

TEST_F(PrivateFileTest, ReadsUpToItsLimitOnlyAndRemoves)
{
    const fs::path file = m_folder / "f.txt";
    std::ofstream(file) << "12345";
    std::string content;
    EXPECT_EQ(ReadSmallFile(file, 5, content), "");
    EXPECT_EQ(content, "12345");
    // A limit of 4 against a 5-byte file is a failure. The content is emptied, and holds neither
    // the first 4 bytes nor the earlier "12345".
    EXPECT_NE(ReadSmallFile(file, 4, content), "");
    EXPECT_EQ(content, "");
    EXPECT_NE(ReadSmallFile(m_folder, 100, content), "") << "a folder is not a file";
    EXPECT_NE(ReadSmallFile(m_folder / "missing", 100, content), "");

    EXPECT_EQ(RemoveFileDurably(file), "");
    EXPECT_FALSE(fs::exists(file));
    // A second removal reports the missing file instead of counting it as done.
    EXPECT_NE(RemoveFileDurably(file), "") << "gone already";
}

TEST_F(PrivateFileTest, StateFolderUnderXdgStateHomeIsOwnerOnly)
{
    // A wider folder left from before is closed.
    fs::create_directories(m_home.State() / "rz4-vup");
    // The mode is set explicitly because create_directories leaves it to the umask.
    fs::permissions(m_home.State() / "rz4-vup", fs::perms(0755));
    std::string problem;
    const std::string folder = PrivateStateFolder("backups", problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(folder, m_home.Backups().string());
    // The existing program folder is narrowed to 0700, not only the new backups folder inside it.
    EXPECT_EQ(ModeOf(m_home.State() / "rz4-vup"), 0700U);
    EXPECT_EQ(ModeOf(m_home.Backups()), 0700U);
}

TEST_F(PrivateFileTest, StateFolderDefaultsToTheHomeFolder)
{
    // XDG_STATE_HOME is removed and HOME points at the test root, so the fallback path is built
    // under a folder the test owns.
    const EnvironmentOverride environment(
        {{"XDG_STATE_HOME", std::nullopt}, {"HOME", m_home.Root().string()}});
    std::string problem;
    EXPECT_EQ(PrivateStateFolder("backups", problem),
              (m_home.Root() / ".local/state/rz4-vup/backups").string());
    EXPECT_EQ(problem, "");
    EXPECT_EQ(ModeOf(m_home.Root() / ".local/state/rz4-vup/backups"), 0700U);
}

TEST_F(PrivateFileTest, StateFolderThatCannotBeMadeSaysWhy)
{
    // A file where the program's folder should be.
    std::ofstream(m_home.State() / "rz4-vup") << "";
    std::string problem;
    // On failure the result is an empty path, and the problem text names the entry that blocks the
    // folder.
    EXPECT_EQ(PrivateStateFolder("backups", problem), "");
    EXPECT_NE(problem.find("rz4-vup"), std::string::npos) << problem;
}

} // namespace
