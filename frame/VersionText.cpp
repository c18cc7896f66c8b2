/*
 * Turns versions into shown text by cutting around a point and dropping one leading zero.
 */
#include "frame/VersionText.h"

#include <algorithm>

std::wstring RemoveLeadingZero(const std::wstring& version)
{
    if (!version.empty() && version.front() == L'0')
        return version.substr(1);
    return version;
}

std::wstring FormatVersion(const std::wstring& firmVer)
{
    constexpr std::size_t kPart = 2;
    // tail caps the suffix for short text: "7" gives "7.7".
    const std::size_t tail = std::min(kPart, firmVer.size());
    return RemoveLeadingZero(firmVer.substr(0, kPart) + L"." + firmVer.substr(firmVer.size() - tail));
}
