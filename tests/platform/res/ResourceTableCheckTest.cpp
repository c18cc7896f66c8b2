// A resource table is taken only when everything it points to lies in readable memory: a table
// laid out in a buffer, damaged in turn, and checked against the buffer's address range.
#include "platform/res/ResourceTableCheck.h"

#include "platform/res/ResourceTable.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// A module's memory in small: the table, its entries, their type names and their data.
struct Image
{
    // The table, entries, names and data all lie in one struct, so one address range covers every
    // one of them.
    Rz4ResourceTable table;
    Rz4Resource entries[2];
    char types[2][8];
    unsigned char data[16];
};

std::uintptr_t Address(const void* at)
{
    return reinterpret_cast<std::uintptr_t>(at);
}

struct Layout
{
    Image image{};
    std::vector<AddressRange> readable;

    Layout()
    {
        // Both type names fit in 8 bytes together with their terminators.
        std::strcpy(image.types[0], "DIALOG");
        std::strcpy(image.types[1], "STRING");
        // Entry 0 takes data bytes 0 to 9 and entry 1 takes bytes 10 to 15, so together they fill
        // all 16.
        image.entries[0] = {image.types[0], 8500, image.data, 10};
        image.entries[1] = {image.types[1], 20001, image.data + 10, 6};
        image.table = {kRz4ResourceTableVersion, 2, image.entries};
        // A half-open range from the struct's start to one past its end, covering exactly the
        // Image's bytes.
        readable = {{Address(&image), Address(&image + 1)}};
    }
};

// A case's name, its change to a fresh layout, and whether the table must still fit.
struct TableCase
{
    const char* name;
    std::function<void(Layout&)> change;
    bool fits;
};

void PrintTo(const TableCase& c, std::ostream* out)
{
    *out << c.name;
}

class ResourceTableCheck : public testing::TestWithParam<TableCase>
{
};

TEST_P(ResourceTableCheck, TakesOnlyWhatLiesInReadableMemory)
{
    // Each case starts from a fresh layout, so changes never build on each other.
    Layout layout;
    GetParam().change(layout);
    EXPECT_EQ(ResourceTableFits(Address(&layout.image.table), layout.readable), GetParam().fits);
}

// Static bytes outside every readable range; a table whose entries point here must be refused.
const unsigned char kElsewhere[64] = {};

INSTANTIATE_TEST_SUITE_P(
    Tables, ResourceTableCheck,
    testing::Values(
        TableCase{"Intact", [](Layout&) {}, true},
        TableCase{"NoEntries",
                  [](Layout& l) {
                      // A table with no entries and a null entries pointer still fits.
                      l.image.table = {kRz4ResourceTableVersion, 0, nullptr};
                  },
                  true},
        TableCase{"EmptyDataAnywhere",
                  [](Layout& l) { l.image.entries[1].data = nullptr, l.image.entries[1].size = 0; }, true},
        TableCase{"NullPointersMeanNone",
                  [](Layout& l) { l.image.entries[0].type = nullptr, l.image.entries[0].data = nullptr; },
                  true},
        TableCase{"ObjectsInSeparateRanges",
                  [](Layout& l)
                  {
                      // Each object lies wholly in one of two ranges, which meet where data begins
                      // and are given in reverse address order.
                      l.readable = {{Address(l.image.data), Address(l.image.data + 16)},
                                    {Address(&l.image), Address(l.image.data)}};
                  },
                  true},
        TableCase{"NoReadableMemory", [](Layout& l) { l.readable.clear(); }, false},
        TableCase{"TableCutByTheRangesEnd",
                  [](Layout& l) {
                      // Only the first 8 bytes of the table are readable.
                      l.readable = {{Address(&l.image), Address(&l.image) + 8}};
                  },
                  false},
        TableCase{"EntriesElsewhere",
                  [](Layout& l) { l.image.table.entries = reinterpret_cast<const Rz4Resource*>(kElsewhere); },
                  false},
        TableCase{"EntriesMisaligned",
                  [](Layout& l) {
                      // Pointing one byte past the entries array leaves the pointer misaligned for
                      // Rz4Resource.
                      l.image.table.entries =
                          reinterpret_cast<const Rz4Resource*>(Address(l.image.entries) + 1);
                  },
                  false},
        TableCase{"CountBeyondTheEntries", [](Layout& l) { l.image.table.count = 200; }, false},
        TableCase{"CountThatOverflows", [](Layout& l) { l.image.table.count = SIZE_MAX / 8 + 1; }, false},
        TableCase{"TypeNameWithoutEnd",
                  [](Layout& l)
                  {
                      // The second name fills its 8 bytes with no terminator, and the range ends
                      // where data begins, so a scan for the name's end runs out of readable
                      // memory. Both sizes are set to 0 so that the data pointers, now outside the
                      // range, count as no data and are not what fails.
                      std::memset(l.image.types[1], 'X', sizeof l.image.types[1]);
                      l.readable = {{Address(&l.image), Address(l.image.data)}};
                      l.image.entries[1].size = 0;
                      l.image.entries[0].size = 0;
                  },
                  false},
        TableCase{"TypeNameElsewhere", [](Layout& l) { l.image.entries[0].type = "DIALOG"; }, false},
        TableCase{"DataBeyondTheRange", [](Layout& l) { l.image.entries[1].size = 7; }, false},
        TableCase{"DataSizeThatWrapsAround", [](Layout& l) { l.image.entries[0].size = SIZE_MAX; }, false}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

} // namespace
