#pragma once
// A resource table is read from a loaded module's memory, through the pointers it holds. In a
// damaged file those pointers may point anywhere; the table is taken only when the table itself,
// its entries, every type name (up to its terminating zero) and every data block lie in memory
// that the module maps readable. A null type or data pointer is allowed: it means none, and no
// lookup reads through it.
#include <cstdint>
#include <span>

// Addresses [begin, end) that may be read.
struct AddressRange
{
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

// Whether the table at address `table` and everything it points to lies inside `readable` (each
// object inside one range, entries suitably aligned). Reads memory only where `readable` says it
// may; the table's version is not judged here.
bool ResourceTableFits(std::uintptr_t table, std::span<const AddressRange> readable);
