// The work file of the web-content transfer: the archive as hex text, in a private folder under
// $TMPDIR, never in the current directory, and gone when it is deleted.
#include "transfer/RomFile.h"

#include "comm/ResultCodes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// A test folder as $TMPDIR and another as the current directory, both gone afterwards.
class RomFileTest : public testing::Test
{
  protected:
    // Each test gets its own root named after the process id, with a `tmp` folder that becomes
    // $TMPDIR and a `cwd` folder that becomes the current directory. A work file written anywhere
    // but under `tmp` then shows up in `cwd`, and nothing lands in the real temporary folder.
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("rz4_rom_file_test_" + std::to_string(getpid()));
        fs::create_directories(m_root / "tmp");
        fs::create_directories(m_root / "cwd");
        m_oldCwd = fs::current_path();
        fs::current_path(m_root / "cwd");
        // The last argument 1 replaces any $TMPDIR already set, so the work folder cannot follow
        // the caller's environment.
        setenv("TMPDIR", (m_root / "tmp").c_str(), 1);
    }

    // The work file is deleted first, so a test that failed halfway leaves nothing for the next
    // one. The old directory is restored before the root is removed, so the process is not left in
    // a deleted folder.
    void TearDown() override
    {
        DeleteROMFile();
        unsetenv("TMPDIR");
        fs::current_path(m_oldCwd);
        fs::remove_all(m_root);
    }

    static std::string FileText(const std::string& path)
    {
        // Binary mode keeps the bytes as written, with no newline translation. A missing file
        // gives an empty string.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    fs::path m_root;
    fs::path m_oldCwd;
};

TEST_F(RomFileTest, HoldsTheArchiveAsUpperCaseHexInAPrivateFolder)
{
    std::vector<unsigned char> archive(5000);
    // Byte i is (i × 7 + 3) mod 256: 03, 0A, 11, 18, … Because 7 is odd, the 5000 bytes cover all
    // 256 values, so every hex letter is exercised.
    for (std::size_t i = 0; i < archive.size(); ++i)
        archive[i] = static_cast<unsigned char>(i * 7 + 3);

    ASSERT_EQ(WriteROMFile(static_cast<std::uint32_t>(archive.size()), archive.data()), kResultOk);

    const fs::path path = RomFilePath();
    EXPECT_EQ(path.filename(), "ROMFile.txt");
    // The file sits in a folder of its own one level below $TMPDIR, not directly in it.
    EXPECT_EQ(path.parent_path().parent_path(), m_root / "tmp");
    // The folder must be exactly owner read, write and execute, with no group or other bits.
    EXPECT_EQ(fs::status(path.parent_path()).permissions(), fs::perms::owner_all);
    const std::string text = FileText(path);
    // Two characters per byte and nothing else: 5000 bytes give 10000 characters, with no
    // separators or line end.
    ASSERT_EQ(text.size(), 10000U);
    EXPECT_EQ(text.substr(0, 8), "030A1118");
    EXPECT_EQ(text.substr(2 * 36, 2), "FF") << "36 x 7 + 3 = 255";
    EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(m_root / "cwd"));
}

TEST_F(RomFileTest, DeletingRemovesTheFileAndItsFolder)
{
    const unsigned char archive[] = {0x00, 0xAB};
    ASSERT_EQ(WriteROMFile(2, archive), kResultOk);
    // The folder is taken now, because after deletion RomFilePath gives an empty string.
    const fs::path folder = fs::path(RomFilePath()).parent_path();
    ASSERT_EQ(FileText(RomFilePath()), "00AB");

    DeleteROMFile();

    EXPECT_EQ(RomFilePath(), "");
    EXPECT_FALSE(fs::exists(folder));
    DeleteROMFile(); // nothing left: harmless
}

TEST_F(RomFileTest, WritingAgainReplacesTheEarlierWorkFile)
{
    const unsigned char first[] = {0x11};
    const unsigned char second[] = {0x22, 0x33};
    ASSERT_EQ(WriteROMFile(1, first), kResultOk);
    const fs::path earlier = fs::path(RomFilePath()).parent_path();

    ASSERT_EQ(WriteROMFile(2, second), kResultOk);

    // The earlier folder is gone while the new file can still be read, so each write uses a folder
    // of its own.
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_EQ(FileText(RomFilePath()), "2233");
}

// A run that ends before the transfer (the port could not be opened, say) leaves nothing behind.
TEST_F(RomFileTest, WorkFileGoesWhenTheProgramEnds)
{
    const unsigned char archive[] = {0x5A};

    // The block runs in a child process and ends through std::exit, which runs the normal exit
    // handlers. Exit code 0 means the write succeeded and the file existed. The empty pattern
    // accepts any error output.
    EXPECT_EXIT(
        {
            const bool written = WriteROMFile(1, archive) == kResultOk && fs::exists(RomFilePath());
            std::exit(written ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");

    // The child wrote under the same $TMPDIR, so an empty `tmp` shows that its folder was removed
    // when it exited.
    EXPECT_TRUE(fs::is_empty(m_root / "tmp"));
}

TEST_F(RomFileTest, FailsWith301AndLeavesNothingWhenNoFolderCanBeMade)
{
    // The folder is never created, so WriteROMFile finds no place for its work folder.
    setenv("TMPDIR", (m_root / "missing").c_str(), 1);
    const unsigned char archive[] = {0x01};

    EXPECT_EQ(WriteROMFile(1, archive), kResultRomFileNotCreated);

    EXPECT_EQ(RomFilePath(), "");
    // No file is written to the current directory in place of the missing folder.
    EXPECT_TRUE(fs::is_empty(m_root / "cwd"));
}

} // namespace
