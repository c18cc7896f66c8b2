#include "platform/sys/PrivateTempDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

CPrivateTempDir::~CPrivateTempDir()
{
    Remove();
}

bool CPrivateTempDir::Create(std::string_view prefix)
{
    Remove();
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
    if (error)
    {
        return false;
    }
    // mkdtemp makes the folder with mode 0700 and never takes one that exists already.
    std::string pattern = (parent / (std::string(prefix) + "XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        return false;
    }
    m_path = pattern;
    return true;
}

void CPrivateTempDir::Remove()
{
    if (m_path.empty())
    {
        return;
    }
    std::error_code error;
    // Links inside are removed, never followed.
    std::filesystem::remove_all(m_path, error);
    m_path.clear();
}
