#pragma once
// What the resource fuzz targets share: each run's input as the bytes of resources of the fuzz
// program's own module.
#include "platform/res/ResourceTable.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

// Copies the input to the heap at its exact size, so that a read past it is caught, and points
// every entry at the copy; the entries keep pointing at it while the returned copy lives.
inline std::unique_ptr<unsigned char[]> PutInputIntoResources(std::span<Rz4Resource> entries,
                                                              const std::uint8_t* data, std::size_t size)
{
    auto bytes = std::make_unique<unsigned char[]>(size);
    if (size > 0)
        std::memcpy(bytes.get(), data, size);
    for (Rz4Resource& entry : entries)
    {
        entry.data = bytes.get();
        entry.size = size;
    }
    return bytes;
}
