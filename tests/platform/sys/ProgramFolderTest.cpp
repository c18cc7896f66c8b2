// The program's own place, and the existence test the language probe relies on.
#include "platform/sys/ProgramFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace
{

namespace fs = std::filesystem;

TEST(ProgramFolder, IsTheFolderOfTheRunningTestProgram)
{
    // On Linux, /proc/self/exe is the link to the running executable, which gives the expected
    // full path.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const std::wstring folder = GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), L'/');
    // The folder ends with '/', so folder plus name forms the full path without adding a
    // separator.
    EXPECT_EQ(folder + GetProgramName(), program.wstring());
    EXPECT_EQ(GetProgramName(), L"rz4_platform_sys_tests");
}

class PathFileExists : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The process id in the name keeps the folders of concurrent runs apart.
        m_folder = fs::temp_directory_path() / ("rz4_sys_exists_" + std::to_string(getpid()));
        fs::create_directories(m_folder / "folder");
        std::ofstream(m_folder / "file.dll") << "x";
        fs::create_symlink(m_folder / "file.dll", m_folder / "link.dll");
        // A link whose target is never created, so it dangles.
        fs::create_symlink(m_folder / "gone.dll", m_folder / "dangling.dll");
    }
    void TearDown() override { fs::remove_all(m_folder); }

    BOOL Exists(const std::wstring& name) const
    {
        return PathFileExistsW((m_folder / name).wstring().c_str());
    }

    fs::path m_folder;
};

TEST_F(PathFileExists, TellsWhatIsThere)
{
    struct Case
    {
        const wchar_t* name;
        BOOL exists;
    };
    // A link counts by its target, and a dangling link does not count. Names match
    // case-sensitively, and a path that goes through a file fails.
    const Case cases[] = {
        {L"file.dll", TRUE},     {L"folder", TRUE},        {L"link.dll", TRUE},
        {L"missing.dll", FALSE}, {L"dangling.dll", FALSE}, {L"FILE.DLL", FALSE}, // names are exact
        {L"file.dll/x", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Exists(c.name), c.exists) << fs::path(c.name).string();
    // Empty and null names give FALSE rather than an error.
    EXPECT_EQ(PathFileExistsW(L""), FALSE);
    EXPECT_EQ(PathFileExistsW(nullptr), FALSE);
}

} // namespace
