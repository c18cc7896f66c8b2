/*
 * Checks a module's resource table by raw address, reading each record only after confirming that
 * it lies inside one readable range. ResourceTableFits reads the header first. It then checks the
 * entry array as a whole for alignment, size overflow and range, and finally copies each entry to
 * check its type text and data block. RangeHolding is the one containment test every step shares.
 * ReadRecord adds an alignment check and copies the bytes out, so no record is read in place.
 */
#include "platform/res/ResourceTableCheck.h"

#include "platform/res/ResourceTable.h"

#include <cstring>

namespace
{

// The range that holds all of [address, address + size), or null.
const AddressRange* RangeHolding(std::uintptr_t address, std::uintptr_t size,
                                 std::span<const AddressRange> readable)
{
    for (const AddressRange& range : readable)
    {
        // Written as a subtraction so that address + size cannot wrap: in range [0x1000, 0x2000),
        // address 0x1FF0 with size 0x20 leaves 0x10 and fails.
        if (address >= range.begin && address < range.end && size <= range.end - address)
            return &range;
    }
    return nullptr;
}

template <typename Record>
bool ReadRecord(std::uintptr_t address, std::span<const AddressRange> readable, Record& record)
{
    if (address % alignof(Record) != 0 || RangeHolding(address, sizeof(Record), readable) == nullptr)
        return false;
    // Works on a local copy, so later checks never read the record's memory again.
    std::memcpy(&record, reinterpret_cast<const void*>(address), sizeof record);
    return true;
}

// Whether a zero ends the text at `text` inside the range that holds its first character.
bool TextEndsInside(std::uintptr_t text, std::span<const AddressRange> readable)
{
    const AddressRange* range = RangeHolding(text, 1, readable);
    // The search stops at the end of the one range holding the first character, so a name that
    // runs on into an adjacent range is refused.
    return range != nullptr &&
           std::memchr(reinterpret_cast<const void*>(text), 0, range->end - text) != nullptr;
}

} // namespace

bool ResourceTableFits(std::uintptr_t table, std::span<const AddressRange> readable)
{
    Rz4ResourceTable header;
    if (!ReadRecord(table, readable, header))
        return false;
    // An empty table is accepted without looking at its entries pointer, which may then be null or
    // anything.
    if (header.count == 0)
        return true;
    const auto entries = reinterpret_cast<std::uintptr_t>(header.entries);
    // Refuses a count so large that count * sizeof(Rz4Resource) would wrap to a small size that
    // might pass the range test.
    if (entries % alignof(Rz4Resource) != 0 || header.count > SIZE_MAX / sizeof(Rz4Resource) ||
        RangeHolding(entries, header.count * sizeof(Rz4Resource), readable) == nullptr)
        return false;
    for (std::size_t i = 0; i < header.count; ++i)
    {
        Rz4Resource entry;
        if (!ReadRecord(entries + i * sizeof(Rz4Resource), readable, entry))
            return false;
        // Null stands for no type and no bytes; lookups never read through it.
        if (entry.type != nullptr && !TextEndsInside(reinterpret_cast<std::uintptr_t>(entry.type), readable))
            return false;
        // A zero size needs no memory, so its data pointer is not checked.
        if (entry.data != nullptr && entry.size != 0 &&
            RangeHolding(reinterpret_cast<std::uintptr_t>(entry.data), entry.size, readable) == nullptr)
            return false;
    }
    return true;
}
