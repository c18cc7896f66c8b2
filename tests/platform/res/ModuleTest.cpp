/*
 * Tests a layer that loads shared objects through LoadLibraryW and serves their resource tables
 * through FindResourceW, LoadResource, LockResource and SizeofResource. Each loaded module with a
 * usable table joins one chain, which LoadStringW, FindChainResource and a null module handle
 * search in load order. A program can also register its own table as the module of its running
 * file. Resource handles are compared against entries of ModuleResources, and resource data is
 * expected in place, never copied.
 */
#include "platform/res/Module.h"

#include "platform/res/StringResource.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace
{

// Each test loads fresh copies of the test modules: a copy is another file, so it is loaded and
// joins the chain anew even when an earlier test in the same process loaded the original.
class ModuleTest : public ::testing::Test
{
  protected:
    // A random directory name keeps concurrent test processes and successive tests apart.
    void SetUp() override
    {
        std::random_device random;
        dir_ = fs::temp_directory_path() / ("rz4_module_test_" + std::to_string(random()));
        fs::create_directories(dir_);
    }
    // Removing the directory also removes every copy made in it.
    void TearDown() override { fs::remove_all(dir_); }

    // Copies a module under a name in this test's directory and returns the path in wide form for
    // LoadLibraryW. With default options, copy_file throws if the name is already taken, so each
    // name is used only once per test.
    std::wstring FreshCopy(const char* original, const std::string& name)
    {
        const fs::path copy = dir_ / name;
        fs::copy_file(original, copy);
        return copy.wstring();
    }

    fs::path dir_;
};

std::string ResourceText(HMODULE module, int id)
{
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_STRING);
    if (found == nullptr)
        return "<none>";
    const auto* text = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return std::string(text, SizeofResource(module, found));
}

} // namespace

TEST_F(ModuleTest, SameFileGivesSameModuleUnderAnyPath)
{
    const std::wstring path = FreshCopy(RZ4_TEST_MODULE_SECOND, "second.dll");
    const fs::path link = dir_ / "link.dll";
    // A symbolic link in the same directory that points at the copy.
    fs::create_symlink(path, link);

    const HMODULE module = LoadLibraryW(path.c_str());
    ASSERT_NE(module, nullptr);
    // Loading the same path a second time gives the same handle, not a new module.
    EXPECT_EQ(LoadLibraryW(path.c_str()), module);
    EXPECT_EQ(LoadLibraryW(link.wstring().c_str()), module);
    // Even a path that is not normalized, with "/./" in it, resolves to the one module.
    EXPECT_EQ(LoadLibraryW((dir_.wstring() + L"/./second.dll").c_str()), module);
    // GetModulePath reports the canonical path, so it is compared with fs::canonical of the copy.
    EXPECT_EQ(GetModulePath(module), fs::canonical(path).wstring());
}

TEST_F(ModuleTest, PathsThatCannotBeLoadedGiveNull)
{
    const fs::path notElf = dir_ / "text.dll";
    // The temporary stream writes the text and closes at the end of the statement.
    std::ofstream(notElf) << "not a shared object";
    // A path relative to the current directory, to a file that does exist, so only being relative
    // makes it fail.
    const fs::path relative = fs::relative(FreshCopy(RZ4_TEST_MODULE_SECOND, "relative.dll"));

    // A relative path, a bare file name, a missing file, a file that is not a shared object, and a
    // directory: none of them gives a module.
    const std::wstring cases[] = {relative.wstring(), L"second.dll", (dir_ / "missing.dll").wstring(),
                                  notElf.wstring(), dir_.wstring()};
    for (const auto& path : cases)
        EXPECT_EQ(LoadLibraryW(path.c_str()), nullptr) << fs::path(path);
    EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
}

TEST_F(ModuleTest, ModulesWithoutUsableTableLoadButHoldNothing)
{
    // One module has no table, and the other has a table version the loader does not know; both
    // still load.
    for (const char* original : {RZ4_TEST_MODULE_PLAIN, RZ4_TEST_MODULE_FUTURE_TABLE})
    {
        const std::wstring path = FreshCopy(original, fs::path(original).filename().string());
        const HMODULE module = LoadLibraryW(path.c_str());
        ASSERT_NE(module, nullptr) << original;
        EXPECT_TRUE(ModuleResources(module).empty());
        EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCEW(4), RT_STRING), nullptr);
    }
    // This also requires that no module already in this process's chain holds string 4.
    EXPECT_EQ(LoadStringW(4), L""); // the unknown table did not join the chain
}

TEST_F(ModuleTest, ResourcesAreFoundByNumberAndTypeAndPointIntoTheModule)
{
    const HMODULE module = LoadLibraryW(FreshCopy(RZ4_TEST_MODULE_SECOND, "second.dll").c_str());
    ASSERT_NE(module, nullptr);
    const auto table = ModuleResources(module);
    // The second test module's table has four entries; the cases below refer to entries 1 to 3 by
    // index.
    ASSERT_EQ(table.size(), 4u);

    // Each case expects FindResourceW to return the address of that table entry, or null.
    struct Case
    {
        LPCWSTR type;
        int id;
        const Rz4Resource* expected;
    };
    const Case cases[] = {
        {L"DAT", 7, &table[2]},
        {L"dat", 7, &table[2]}, // type names ignore case
        {RT_BITMAP, 7, &table[3]},
        {MAKEINTRESOURCEW(2), 7, &table[3]}, // integer type of a bitmap
        {MAKEINTRESOURCEW(6), 3, &table[1]}, // integer type of a string
        {RT_STRING, 7, nullptr},
        {L"DAT", 8, nullptr},
        {L"AVI", 7, nullptr},
        {nullptr, 7, nullptr},
    };
    for (const auto& c : cases)
    {
        const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(c.id), c.type);
        EXPECT_EQ(found, c.expected) << c.id;
        if (found != nullptr)
        {
            // The locked data is the entry's own pointer and the size is its own size, so nothing
            // is copied.
            EXPECT_EQ(LockResource(LoadResource(module, found)), found->data);
            EXPECT_EQ(SizeofResource(module, found), found->size);
        }
    }
    EXPECT_EQ(FindResourceW(module, L"7", L"DAT"), nullptr); // resources have numbers, not names
    // A null resource handle gives null data and a size of 0.
    EXPECT_EQ(LoadResource(module, nullptr), nullptr);
    EXPECT_EQ(SizeofResource(module, nullptr), 0u);
}

TEST_F(ModuleTest, ChainIsSearchedInLoadOrder)
{
    // Second is loaded before first, so it stands earlier in the chain.
    const HMODULE second = LoadLibraryW(FreshCopy(RZ4_TEST_MODULE_SECOND, "second.dll").c_str());
    const HMODULE first = LoadLibraryW(FreshCopy(RZ4_TEST_MODULE_FIRST, "first.dll").c_str());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, nullptr);

    // When a module is given, only that module is searched, so its own string 1 is found.
    EXPECT_EQ(ResourceText(first, 1), "from the first module");
    EXPECT_EQ(LoadStringW(1), L"from the second module"); // loaded earlier, found first
    EXPECT_EQ(LoadStringW(2), L"only in the first");
    EXPECT_EQ(LoadStringW(3), L"only in the second");
    EXPECT_EQ(LoadStringW(99), L"");
    // A null module searches the whole chain.
    EXPECT_NE(FindResourceW(nullptr, MAKEINTRESOURCEW(3), RT_STRING), nullptr);
    // FindChainResource returns the data of DAT 7, which is seven bytes long.
    EXPECT_EQ(FindChainResource(7, "DAT").size(), 7u);
}

namespace
{
// The "own library" of this test program: its payload must be handed out in place.
const unsigned char kOwnPayload[] = {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x01};
// The type name, number, data pointer and size of the one entry.
const Rz4Resource kOwnEntries[] = {{"DAT", 8104, kOwnPayload, sizeof kOwnPayload}};
// The version, entry count and entries; only the current version is accepted.
const Rz4ResourceTable kOwnTable = {kRz4ResourceTableVersion, 1, kOwnEntries};
} // namespace

TEST_F(ModuleTest, OwnTableJoinsTheChainAndIsReachedThroughItsFile)
{
    const HMODULE own = RegisterOwnResourceTable(&kOwnTable);
    ASSERT_NE(own, nullptr);
    // Registering the same table again returns the handle already made.
    EXPECT_EQ(RegisterOwnResourceTable(&kOwnTable), own);
    EXPECT_EQ(GetOwnModule(), own);

    const HRSRC found = FindResourceW(own, MAKEINTRESOURCEW(8104), L"DAT");
    ASSERT_NE(found, nullptr);
    // The payload is handed out at its own address in this program, not copied.
    EXPECT_EQ(LockResource(LoadResource(own, found)), static_cast<const void*>(kOwnPayload));
    EXPECT_EQ(SizeofResource(own, found), sizeof kOwnPayload);
    EXPECT_EQ(FindChainResource(8104, "DAT").data(), kOwnPayload);

    // Loading the file that holds the table gives the registered module, not a second one.
    const fs::path self = fs::canonical("/proc/self/exe");
    EXPECT_EQ(GetModulePath(own), self.wstring());
    // Loading that file by path returns the registered module instead of loading the program a
    // second time.
    EXPECT_EQ(LoadLibraryW(self.wstring().c_str()), own);
    EXPECT_EQ(GetModulePath(nullptr), self.wstring()); // no module: the running program

    const Rz4ResourceTable unknownVersion = {kRz4ResourceTableVersion + 1, 0, nullptr};
    // A table whose version is one past the known one is refused, and so is a null table.
    EXPECT_EQ(RegisterOwnResourceTable(&unknownVersion), nullptr);
    EXPECT_EQ(RegisterOwnResourceTable(nullptr), nullptr);
}
