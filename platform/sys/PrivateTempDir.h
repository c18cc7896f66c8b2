#pragma once
// A folder that only this user can enter, made for one job under the temporary folder ($TMPDIR,
// else /tmp), so that a work file there can be neither read nor replaced by anyone else. It goes,
// with whatever it holds, when it is removed or destroyed.
#include <string>
#include <string_view>

class CPrivateTempDir
{
  public:
    CPrivateTempDir() = default;
    ~CPrivateTempDir();
    CPrivateTempDir(const CPrivateTempDir&) = delete;
    CPrivateTempDir& operator=(const CPrivateTempDir&) = delete;

    // Makes a new folder "<prefix>XXXXXX" (owner-only permissions), removing the one made before.
    // False when none can be made.
    bool Create(std::string_view prefix);
    // Removes the folder and what it holds; harmless when there is none.
    void Remove();

    // The folder's path without a trailing '/'; empty while there is none.
    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};
