/*
 * Finds the running program's folder and name from GetModulePath(nullptr), and tests for a path
 * with stat, which follows links.
 */
#include "platform/sys/ProgramFolder.h"

#include "platform/res/Module.h"
#include "platform/res/Utf8.h"

#include <filesystem>
#include <sys/stat.h>

std::wstring GetProgramFolder()
{
    const std::wstring program = GetModulePath(nullptr);
    const std::size_t slash = program.rfind(L'/');
    return slash == std::wstring::npos ? std::wstring() : program.substr(0, slash + 1);
}

std::wstring GetProgramName()
{
    return std::filesystem::path(GetModulePath(nullptr)).stem().wstring();
}

BOOL PathFileExistsW(LPCWSTR path)
{
    // Null or empty gives FALSE without a system call.
    if (path == nullptr || path[0] == L'\0')
        return FALSE;
    struct stat status = {};
    return stat(WideToUtf8(path).c_str(), &status) == 0 ? TRUE : FALSE;
}
