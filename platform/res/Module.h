#pragma once
// Modules and the process-wide resource chain. A module is a shared object loaded by absolute
// path, or the tool's own library; every module that exports a resource table (the symbol
// kRz4ResourceTableSymbol) joins the chain, in the order the modules were loaded. Modules are
// never unloaded, so every pointer handed out here stays valid for the life of the process.
#include "platform/WinDef.h"
#include "platform/res/ResourceTable.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

using HRSRC = const Rz4Resource*;
using HGLOBAL = const void*;

// Resource types by name, as the tables spell them. Integer types (MAKEINTRESOURCEW) 2, 3, 5, 6
// and 14 are understood as well and mean bitmap, icon, dialog, string and icon.
inline constexpr LPCWSTR RT_BITMAP = L"BITMAP";
inline constexpr LPCWSTR RT_ICON = L"ICON";
inline constexpr LPCWSTR RT_GROUP_ICON = L"ICON";
inline constexpr LPCWSTR RT_DIALOG = L"DIALOG";
inline constexpr LPCWSTR RT_STRING = L"STRING";

// Opens the shared object at `absolutePath` (dlopen, RTLD_NOW | RTLD_LOCAL). Loading a file that
// is already a module (the same file under any path) gives that module again. Returns null for a
// relative path or a file that cannot be loaded, a damaged one included (see ElfCheck.h).
HMODULE LoadLibraryW(LPCWSTR absolutePath);

// Makes `table`, which is linked into the calling binary, a module of the chain, under the file
// that holds it; LoadLibraryW of that file then gives this module. Registering the same table
// again gives the same module. Null for a table of another version.
HMODULE RegisterOwnResourceTable(const Rz4ResourceTable* table);

// The module registered with RegisterOwnResourceTable, or null before that.
HMODULE GetOwnModule();

// The absolute path of the module's file, empty if unknown; for no module, the path of the
// running program.
std::wstring GetModulePath(HMODULE module);

// Finds resource `name` (an integer id, MAKEINTRESOURCEW) of `type` in `module`, or in the whole
// chain in load order when `module` is null. Null when it is not there.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// A pointer into the module's mapped data: read-only, not a copy.
const void* LockResource(HGLOBAL resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);

// Every resource of `module`'s table, in table order; empty for a module without a table.
std::span<const Rz4Resource> ModuleResources(HMODULE module);

// The bytes of resource `id` of `type` from the first module of the chain that has it; empty
// when none has it.
std::span<const unsigned char> FindChainResource(std::uint32_t id, std::string_view type);
