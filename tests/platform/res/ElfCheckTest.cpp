// Damaged shared objects are refused before the loader sees them: the check of the headers it
// trusts, over a table of damages done to a real module, and LoadLibraryW of each damaged file.
#include "platform/res/ElfCheck.h"

#include "platform/res/Module.h"
#include "platform/res/Utf8.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Where the 64-bit file header keeps its fields.
constexpr std::size_t kClassAt = 4, kEncodingAt = 5, kTypeAt = 16, kMachineAt = 18, kPhOffAt = 32,
                      kShOffAt = 40, kPhEntSizeAt = 54, kPhNumAt = 56;
// Where a program header keeps its fields, and the size of one.
constexpr std::size_t kSegmentTypeAt = 0, kSegmentOffsetAt = 8, kSegmentFileSizeAt = 32, kSegmentSize = 56;
// The program header type of a loadable segment in the ELF standard, PT_LOAD.
constexpr std::uint32_t kLoadSegment = 1;

// Reads the whole file in binary mode into a byte vector; istreambuf_iterator does not skip
// whitespace, so every byte is kept.
Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Writes the bytes through a temporary stream, replacing any file already at the path; the stream
// closes at the end of the statement, before the file is checked or loaded.
void WriteFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads a field in the host's byte order with memcpy, so the offset need not be aligned; nothing
// checks that at plus the field's size lies inside bytes.
template <typename Value> Value Get(const Bytes& bytes, std::size_t at)
{
    Value value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Overwrites a field in place in the host's byte order; like Get, it has no bounds check, so the
// caller must keep the field inside the buffer.
template <typename Value> void Put(Bytes& bytes, std::size_t at, Value value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Where the first loadable segment's header is.
std::size_t FirstLoadSegment(const Bytes& bytes)
{
    // The program header table's offset in the file, taken from the file header.
    const auto table = Get<std::uint64_t>(bytes, kPhOffAt);
    // The count is read from the header again on each round; with three entries, i runs from 0 to
    // 2.
    for (std::size_t i = 0; i < Get<std::uint16_t>(bytes, kPhNumAt); ++i)
    {
        // Headers follow each other in kSegmentSize steps: entry 2 of a table at 64 starts at 64 +
        // 2 * 56 = 176.
        const std::size_t at = table + i * kSegmentSize;
        if (Get<std::uint32_t>(bytes, at + kSegmentTypeAt) == kLoadSegment)
            return at;
    }
    // If the module has no loadable segment, the damage lambda throws and the test fails, instead
    // of damaging some other field.
    throw std::runtime_error("no loadable segment");
}

// One row of the damage table: a name that also becomes the test's name, an edit of the module's
// bytes, and the problem the check must report.
struct DamageCase
{
    const char* name;
    std::function<void(Bytes&)> damage;
    ElfProblem problem;
};

// When a test fails, googletest prints a case by its name instead of dumping the struct's raw
// bytes.
void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each damage changes one thing, so the expected problem shows which test in the check caught it.
// Halving the file keeps every header but leaves segments reaching past the new end, so the result
// is SegmentBeyondEnd, not TooShort; 40 bytes end inside the 64-byte header. A segment size of all
// ones makes offset plus size overflow, and this must still count as beyond the end.
const DamageCase kDamages[] = {
    {"CutInTheMiddle", [](Bytes& b) { b.resize(b.size() / 2); }, ElfProblem::SegmentBeyondEnd},
    {"CutInsideTheHeader", [](Bytes& b) { b.resize(40); }, ElfProblem::TooShort},
    {"Empty", [](Bytes& b) { b.clear(); }, ElfProblem::TooShort},
    {"NotElf", [](Bytes& b) { b[1] = 'X'; }, ElfProblem::NotElf},
    {"ThirtyTwoBitClass", [](Bytes& b) { b[kClassAt] = 1; }, ElfProblem::WrongClass},
    {"OtherByteOrder", [](Bytes& b) { b[kEncodingAt] = 2; }, ElfProblem::WrongEncoding},
    {"Executable", [](Bytes& b) { Put<std::uint16_t>(b, kTypeAt, 2); }, ElfProblem::NotSharedObject},
    {"OtherMachine", [](Bytes& b) { Put<std::uint16_t>(b, kMachineAt, 3); }, ElfProblem::WrongMachine},
    {"ProgramHeadersAtTheEnd", [](Bytes& b) { Put<std::uint64_t>(b, kPhOffAt, b.size()); },
     ElfProblem::BadProgramHeaders},
    {"ProgramHeaderOfOtherSize", [](Bytes& b) { Put<std::uint16_t>(b, kPhEntSizeAt, 32); },
     ElfProblem::BadProgramHeaders},
    {"TooManyProgramHeaders", [](Bytes& b) { Put<std::uint16_t>(b, kPhNumAt, 0xFFFE); },
     ElfProblem::BadProgramHeaders},
    {"SegmentBeyondEnd",
     [](Bytes& b) { Put<std::uint64_t>(b, FirstLoadSegment(b) + kSegmentOffsetAt, b.size()); },
     ElfProblem::SegmentBeyondEnd},
    {"SegmentSizeThatWrapsAround",
     [](Bytes& b) { Put<std::uint64_t>(b, FirstLoadSegment(b) + kSegmentFileSizeAt, ~std::uint64_t{0}); },
     ElfProblem::SegmentBeyondEnd},
    {"SectionHeadersBeyondEnd", [](Bytes& b) { Put<std::uint64_t>(b, kShOffAt, b.size() - 8); },
     ElfProblem::BadSectionHeaders},
};

class DamagedModule : public testing::TestWithParam<DamageCase>
{
};

TEST_P(DamagedModule, IsRefusedBeforeTheLoaderSeesIt)
{
    // The intact module must pass first, so that each expected problem comes from the damage
    // alone.
    const Bytes intact = ReadFile(RZ4_TEST_MODULE_FIRST);
    ASSERT_EQ(CheckLoadableElf(intact), ElfProblem::None);
    // The damage is done on a copy, so intact stays as it was read.
    Bytes damaged = intact;
    GetParam().damage(damaged);
    EXPECT_EQ(CheckLoadableElf(damaged), GetParam().problem);

    // The same file on disk: the reading wrapper agrees, and loading it gives no module.
    const fs::path copy = fs::temp_directory_path() / ("rz4_damaged_" + std::string(GetParam().name) + "_" +
                                                       std::to_string(getpid()) + ".so");
    // The process id in the name keeps test processes running in parallel from writing the same
    // file.
    WriteFile(copy, damaged);
    EXPECT_EQ(CheckLoadableElfFile(copy.string()), GetParam().problem);
    // The same damaged file must give no module, so the check stands in front of the real loader.
    EXPECT_EQ(LoadLibraryW(Utf8ToWide(copy.string()).c_str()), nullptr);
    // The copy is removed even after a failed EXPECT, because those do not end the test.
    fs::remove(copy);
}

// Each test is named after its case; googletest accepts only letters, digits and underscores
// there, so case names keep to those.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedModule, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<DamageCase>& info)
                         { return std::string(info.param.name); });

// The file check reads only the headers: a program header table far into the file is read there
// and checked like one at the front.
struct MovedTableCase
{
    const char* name;
    std::function<void(Bytes&)> damage;
    ElfProblem problem;
};

TEST(ElfCheck, ProgramHeadersFarIntoTheFileAreReadWhereTheyAre)
{
    // The damages are applied after the table has moved, so FirstLoadSegment finds the copy;
    // dropping the last byte cuts the moved table, which ends the file, one byte short.
    const MovedTableCase cases[] = {
        {"Intact", [](Bytes&) {}, ElfProblem::None},
        {"SegmentBeyondEnd",
         [](Bytes& b) { Put<std::uint64_t>(b, FirstLoadSegment(b) + kSegmentOffsetAt, b.size()); },
         ElfProblem::SegmentBeyondEnd},
        {"TableCutShort", [](Bytes& b) { b.pop_back(); }, ElfProblem::BadProgramHeaders},
    };
    const Bytes intact = ReadFile(RZ4_TEST_MODULE_FIRST);
    const auto table = Get<std::uint64_t>(intact, kPhOffAt);
    // The table's size in bytes is the count times 56; nine headers would take 504 bytes.
    const std::size_t tableSize = Get<std::uint16_t>(intact, kPhNumAt) * kSegmentSize;
    for (const MovedTableCase& c : cases)
    {
        // A copy of the table behind 64 KiB of padding at the end of the file.
        Bytes moved = intact;
        // The zero padding puts the copied table at least 64 KiB past the file's old end.
        moved.resize(moved.size() + 65536, 0);
        const std::size_t movedTable = moved.size();
        moved.insert(moved.end(), intact.begin() + static_cast<std::ptrdiff_t>(table),
                     intact.begin() + static_cast<std::ptrdiff_t>(table + tableSize));
        // The header now points at the copy; the original table stays in the file, but nothing
        // refers to it.
        Put<std::uint64_t>(moved, kPhOffAt, movedTable);
        c.damage(moved);
        const fs::path copy = fs::temp_directory_path() / ("rz4_moved_table_" + std::string(c.name) + "_" +
                                                           std::to_string(getpid()) + ".so");
        WriteFile(copy, moved);
        EXPECT_EQ(CheckLoadableElf(moved), c.problem) << c.name;
        // For the same bytes, the file check must report the same problem as the in-memory check.
        EXPECT_EQ(CheckLoadableElfFile(copy.string()), c.problem) << c.name;
        fs::remove(copy);
    }
}

TEST(ElfCheck, ModulesOfThisMachineAndSystemLibrariesPass)
{
    // The intact test modules and a system library all pass, so the check does not refuse ordinary
    // shared objects.
    for (const char* path : {RZ4_TEST_MODULE_FIRST, RZ4_TEST_MODULE_PLAIN, RZ4_SYSTEM_LIBRARY})
        EXPECT_EQ(CheckLoadableElfFile(path), ElfProblem::None) << path;
}

TEST(ElfCheck, WhatCannotBeReadIsUnreadable)
{
    EXPECT_EQ(CheckLoadableElfFile("/nonexistent/module.so"), ElfProblem::Unreadable);
    // A directory, like a missing path, gives Unreadable rather than a header problem.
    EXPECT_EQ(CheckLoadableElfFile(fs::temp_directory_path().string()), ElfProblem::Unreadable);
}

} // namespace
