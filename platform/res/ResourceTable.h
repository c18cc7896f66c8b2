#pragma once
// The one table that every module (the tool's library, each language library) exports so that
// it can join the resource chain. Plain C layout: a language library is data only and is built
// without the platform layer.
#include <cstddef>
#include <cstdint>

extern "C"
{

    struct Rz4Resource
    {
        const char* type; // "DIALOG", "STRING", "BITMAP", "ICON", "AVI" or a custom type such as "DAT"
        std::uint32_t id;
        const unsigned char* data;
        std::size_t size;
    };

    struct Rz4ResourceTable
    {
        std::uint32_t version; // kRz4ResourceTableVersion
        std::size_t count;
        const Rz4Resource* entries;
    };
}

inline constexpr std::uint32_t kRz4ResourceTableVersion = 1;
// The exported symbol's name, the same in every module.
inline constexpr const char kRz4ResourceTableSymbol[] = "rz4_resource_table";
