/*
 * Keeps a process-wide registry of modules, each either a shared object opened by path or a
 * resource table registered by the binary that holds it, and looks resources up in their tables.
 * LoadLibraryW checks the ELF file and opens it. It keeps the exported table only if the table
 * lies inside the library's readable segments and has the expected version. Lookups search one
 * module's table, or every module's table in load order, where the first match wins. The
 * registry's mutex guards the module list and the own-module pointer.
 */
#include "platform/res/Module.h"

#include "platform/res/ElfCheck.h"
#include "platform/res/ResourceTableCheck.h"
#include "platform/res/Utf8.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <link.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <vector>

// Handed out as HMODULE; when hasFileId is set, device and inode let the same file under another
// path be recognised.
struct Rz4Module
{
    void* handle = nullptr; // null for a table registered by the binary that holds it
    std::string path;
    bool hasFileId = false;
    dev_t device = 0;
    ino_t inode = 0;
    const Rz4ResourceTable* table = nullptr; // null when the module exports none
};

namespace
{

struct Registry
{
    std::mutex mutex;
    // unique_ptr keeps each module's address fixed while the vector grows, since those addresses
    // are handed out.
    std::vector<std::unique_ptr<Rz4Module>> modules; // in load order; the chain is those with a table
    Rz4Module* own = nullptr;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// The readable segments of the loaded object that holds `address`; empty when none holds it.
std::vector<AddressRange> ReadableSegmentsAround(const void* address)
{
    struct Search
    {
        std::uintptr_t address;
        std::vector<AddressRange> segments;
    } search{reinterpret_cast<std::uintptr_t>(address), {}};
    // The callback returns 1 to stop the walk once it finds the object with a readable loadable
    // segment holding the address; returning 0 moves on to the next object.
    dl_iterate_phdr(
        [](dl_phdr_info* object, std::size_t, void* data)
        {
            auto& search = *static_cast<Search*>(data);
            std::vector<AddressRange> segments;
            bool holds = false;
            for (ElfW(Half) i = 0; i < object->dlpi_phnum; ++i)
            {
                const ElfW(Phdr)& segment = object->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD || (segment.p_flags & PF_R) == 0)
                    continue;
                const std::uintptr_t begin = object->dlpi_addr + segment.p_vaddr;
                segments.push_back({begin, begin + segment.p_memsz});
                // Subtracting begin rather than comparing against begin + p_memsz keeps the
                // containment test from wrapping.
                holds = holds || (search.address >= begin && search.address - begin < segment.p_memsz);
            }
            if (!holds)
                return 0;
            search.segments = std::move(segments);
            return 1;
        },
        &search);
    return search.segments;
}

// The table that a loaded library exports, when everything it points to lies in the library's own
// memory; a damaged file's table could point anywhere.
const Rz4ResourceTable* ExportedTable(void* handle)
{
    const void* table = dlsym(handle, kRz4ResourceTableSymbol);
    if (table == nullptr)
        return nullptr;
    const std::vector<AddressRange> readable = ReadableSegmentsAround(table);
    // The table's address and the readable ranges go to ResourceTableFits; a table that fails
    // yields null, just as if none were exported.
    return ResourceTableFits(reinterpret_cast<std::uintptr_t>(table), readable)
               ? static_cast<const Rz4ResourceTable*>(table)
               : nullptr;
}

bool IsUsableTable(const Rz4ResourceTable* table)
{
    // A nonzero count needs a non-null entries array to be searched.
    return table != nullptr && table->version == kRz4ResourceTableVersion &&
           (table->count == 0 || table->entries != nullptr);
}

// Sets the module's path and file identity from `path`, resolved to its real path.
void IdentifyFile(Rz4Module& module, const char* path)
{
    char resolved[PATH_MAX];
    // Falls back to the given path when it cannot be resolved; a failed stat leaves hasFileId
    // false, so sameFile never matches this module.
    module.path = realpath(path, resolved) != nullptr ? resolved : path;
    struct stat st = {};
    if (stat(module.path.c_str(), &st) == 0)
    {
        module.hasFileId = true;
        module.device = st.st_dev;
        module.inode = st.st_ino;
    }
}

Rz4Module* FindBy(Registry& registry, auto predicate)
{
    const auto it = std::find_if(registry.modules.begin(), registry.modules.end(),
                                 [&](const auto& m) { return predicate(*m); });
    return it == registry.modules.end() ? nullptr : it->get();
}

// The table's name for an integer resource type.
std::string_view IntegerTypeName(std::uintptr_t type)
{
    // Integer resource types map to table names; 3 and 14 both give ICON, and any other number
    // gives an empty name.
    switch (type)
    {
    case 2:
        return "BITMAP";
    case 3:
    case 14:
        return "ICON";
    case 5:
        return "DIALOG";
    case 6:
        return "STRING";
    default:
        return {};
    }
}

std::string TypeName(LPCWSTR type)
{
    if (type == nullptr)
        return {};
    if (IS_INTRESOURCE(type))
        return std::string(IntegerTypeName(reinterpret_cast<std::uintptr_t>(type)));
    return WideToUtf8(type);
}

bool SameTypeName(const char* a, std::string_view b)
{
    if (a == nullptr)
        return false;
    const std::string_view sa(a);
    // The four-iterator std::equal also requires equal lengths, and only ASCII letters fold, so
    // "dialog" matches "DIALOG" but not "DIALOGS".
    return std::equal(sa.begin(), sa.end(), b.begin(), b.end(),
                      [](char x, char y)
                      {
                          const auto upper = [](char c)
                          { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
                          return upper(x) == upper(y);
                      });
}

const Rz4Resource* FindInTable(const Rz4ResourceTable* table, std::uint32_t id, std::string_view type)
{
    if (table == nullptr)
        return nullptr;
    // Returns the first match in table order; a later duplicate id of the same type is never
    // found.
    for (std::size_t i = 0; i < table->count; ++i)
    {
        const Rz4Resource& r = table->entries[i];
        if (r.id == id && SameTypeName(r.type, type))
            return &r;
    }
    return nullptr;
}

const Rz4Resource* FindInChain(Registry& registry, std::uint32_t id, std::string_view type)
{
    for (const auto& m : registry.modules)
    {
        if (const Rz4Resource* r = FindInTable(m->table, id, type))
            return r;
    }
    return nullptr;
}

} // namespace

HMODULE LoadLibraryW(LPCWSTR absolutePath)
{
    // Relative paths are refused before any file is touched.
    if (absolutePath == nullptr || absolutePath[0] != L'/')
        return nullptr;
    const std::string path = WideToUtf8(absolutePath);

    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    struct stat st = {};
    if (stat(path.c_str(), &st) != 0)
        return nullptr;
    const auto sameFile = [&](const Rz4Module& m)
    { return m.hasFileId && m.device == st.st_dev && m.inode == st.st_ino; };
    // Identity by device and inode makes a symlink or a second path to a loaded file return the
    // existing module.
    if (Rz4Module* known = FindBy(registry, sameFile))
        return known;

    // The loader trusts the file's headers: a file cut short would fault inside it.
    if (CheckLoadableElfFile(path) != ElfProblem::None)
        return nullptr;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return nullptr;
    // dlopen can return the handle of an object already in the registry; that module is reused
    // instead of adding a duplicate.
    if (Rz4Module* known = FindBy(registry, [&](const Rz4Module& m) { return m.handle == handle; }))
        return known;

    const Rz4ResourceTable* table = ExportedTable(handle);
    if (!IsUsableTable(table))
        table = nullptr;
    // The tool's own library may have registered its table before anyone loaded its file.
    if (table != nullptr)
    {
        if (Rz4Module* known = FindBy(registry, [&](const Rz4Module& m) { return m.table == table; }))
            return known;
    }

    auto module = std::make_unique<Rz4Module>();
    module->handle = handle;
    module->table = table;
    // Identity comes from the resolved path and is used by later sameFile matches.
    IdentifyFile(*module, path.c_str());
    registry.modules.push_back(std::move(module));
    return registry.modules.back().get();
}

HMODULE RegisterOwnResourceTable(const Rz4ResourceTable* table)
{
    if (!IsUsableTable(table))
        return nullptr;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // A table already reached through LoadLibraryW becomes the own module rather than a second
    // entry.
    if (Rz4Module* known = FindBy(registry, [&](const Rz4Module& m) { return m.table == table; }))
    {
        registry.own = known;
        return known;
    }

    auto module = std::make_unique<Rz4Module>();
    module->table = table;
    Dl_info info{};
    // dladdr names the file that holds the table; if it cannot, the module has no path or file
    // identity.
    if (dladdr(table, &info) != 0 && info.dli_fname != nullptr)
        IdentifyFile(*module, info.dli_fname);
    registry.modules.push_back(std::move(module));
    registry.own = registry.modules.back().get();
    return registry.own;
}

HMODULE GetOwnModule()
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.own;
}

std::wstring GetModulePath(HMODULE module)
{
    if (module != nullptr)
        return Utf8ToWide(module->path);
    std::error_code error;
    // With no module, the program's own path is read from the /proc/self/exe link; an error gives
    // an empty string.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::wstring() : Utf8ToWide(program.string());
}

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type)
{
    if (!IS_INTRESOURCE(name))
        return nullptr; // resources are found by number only
    // The id is the integer value of the name pointer, so MAKEINTRESOURCEW(5) gives 5.
    const auto id = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(name));
    const std::string typeName = TypeName(type);
    // A given module is searched alone; otherwise every module is searched in load order.
    if (module != nullptr)
        return FindInTable(module->table, id, typeName);
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return FindInChain(registry, id, typeName);
}

HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    // The handle is the resource's data pointer itself, so LockResource returns it unchanged.
    return resource == nullptr ? nullptr : resource->data;
}

const void* LockResource(HGLOBAL resource)
{
    return resource;
}

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    return resource == nullptr ? 0 : static_cast<DWORD>(resource->size);
}

std::span<const Rz4Resource> ModuleResources(HMODULE module)
{
    if (module == nullptr || module->table == nullptr)
        return {};
    return {module->table->entries, module->table->count};
}

std::span<const unsigned char> FindChainResource(std::uint32_t id, std::string_view type)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const Rz4Resource* r = FindInChain(registry, id, type);
    // A missing entry and one with null data both give an empty span.
    if (r == nullptr || r->data == nullptr)
        return {};
    return {r->data, r->size};
}
