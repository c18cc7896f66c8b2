#pragma once
// A resource of one given module (not of the resource chain), for tests that check what a built
// library holds.
#include "platform/res/Module.h"
#include "platform/res/Utf8.h"

#include <span>
#include <string>
#include <string_view>

// The bytes of resource `id` of `type` in `module`; empty when it has none.
inline std::span<const unsigned char> ModuleResourceBytes(HMODULE module, unsigned id, LPCWSTR type)
{
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (found == nullptr)
        return {};
    return {static_cast<const unsigned char*>(LockResource(LoadResource(module, found))),
            SizeofResource(module, found)};
}

// String `id` of `module`; empty when it has none.
inline std::wstring ModuleString(HMODULE module, unsigned id)
{
    const auto bytes = ModuleResourceBytes(module, id, RT_STRING);
    return Utf8ToWide(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
