// Arbitrary bytes as the memory of a module whose resource table starts at its first byte. The
// pointers of the table and its entries are written as offsets into that memory (which the target
// turns into addresses) so that the check meets tables that fit as well as tables that do not.
// The check must never read outside the memory, and whatever it passes must be readable whole.
#include "fuzz/FuzzRequire.h"
#include "platform/res/ResourceTable.h"
#include "platform/res/ResourceTableCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

// The pointer field at `at` of `memory`: an offset inside it becomes that address.
void Relocate(std::vector<unsigned char>& memory, std::size_t at)
{
    if (at > memory.size() || memory.size() - at < sizeof(std::uintptr_t))
        return;
    std::uintptr_t offset;
    std::memcpy(&offset, memory.data() + at, sizeof offset);
    if (offset >= memory.size())
        return;
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(memory.data()) + offset;
    std::memcpy(memory.data() + at, &address, sizeof address);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<unsigned char> memory(data, data + size);
    memory.shrink_to_fit();
    const auto base = reinterpret_cast<std::uintptr_t>(memory.data());
    Relocate(memory, offsetof(Rz4ResourceTable, entries));
    if (size >= sizeof(Rz4ResourceTable))
    {
        Rz4ResourceTable table;
        std::memcpy(&table, memory.data(), sizeof table);
        const auto entries = reinterpret_cast<std::uintptr_t>(table.entries);
        for (std::size_t i = 0; i < table.count && entries >= base && entries - base < size; ++i)
        {
            const std::size_t at = entries - base + i * sizeof(Rz4Resource);
            if (at >= size)
                break;
            Relocate(memory, at + offsetof(Rz4Resource, type));
            Relocate(memory, at + offsetof(Rz4Resource, data));
        }
    }

    const AddressRange readable[] = {{base, base + size}};
    if (!ResourceTableFits(base, readable))
        return 0;
    // Everything the table points to is read, as a lookup would read it.
    const auto* table = reinterpret_cast<const Rz4ResourceTable*>(memory.data());
    unsigned sum = 0;
    for (std::size_t i = 0; i < table->count; ++i)
    {
        const Rz4Resource& entry = table->entries[i];
        sum += static_cast<unsigned>(std::strlen(entry.type));
        for (std::size_t j = 0; j < entry.size; ++j)
            sum += entry.data[j];
    }
    volatile unsigned keep = sum; // the reads must happen
    (void)keep;
    return 0;
}
