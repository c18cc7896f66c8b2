/*
 * Names, writes and reads back the files that hold a link-area backup. KeepLinkAreas checks the
 * areas, finds the private state folder and writes a new file named by LinkAreaFileStem.
 * LoadLinkAreas reads such a file and parses it into the areas. Both report failure as a non-empty
 * reason.
 */
#include "comm/LinkAreaBackup.h"

#include "platform/sys/PrivateFile.h"
#include "platform/sys/UserFolders.h"

#include <cstdio>

namespace
{

constexpr char kFilePrefix[] = "link-areas-";
constexpr char kFileExtension[] = ".txt";

bool IsPlainNameCharacter(wchar_t ch)
{
    // Only ASCII characters pass, so the narrowing cast below keeps each of them exactly.
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') ||
           ch == L'.' || ch == L'_' || ch == L'-';
}

} // namespace

std::string LinkAreaFileStem(std::chrono::system_clock::time_point when, const std::wstring& portName)
{
    using namespace std::chrono;
    // Whole days since the epoch give the date, and the rest of the day, cut to seconds, gives the
    // time: 06:15:02.9 becomes 061502.
    const sys_days day = floor<days>(when);
    const year_month_day date(day);
    const hh_mm_ss time(floor<seconds>(when - day));
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    std::string port;
    for (const wchar_t ch : portName)
        port += IsPlainNameCharacter(ch) ? static_cast<char>(ch) : '_';
    return kFilePrefix + std::string(stamp) + "-" + port;
}

std::string KeepLinkAreas(const stLinkAreas& areas, const std::wstring& portName, std::string& path)
{
    // Cleared first, so a failed call never leaves an earlier path behind.
    path.clear();
    // Checked before any folder or file is touched, so an incomplete backup writes nothing.
    if (std::string problem = LinkAreasProblem(areas); !problem.empty())
        return "the areas read are not a whole backup: " + problem;
    std::string problem;
    const std::string folder = PrivateStateFolder(kLinkAreaBackupFolder, problem);
    if (folder.empty())
        return problem;
    return WriteNewPrivateFile(folder, LinkAreaFileStem(std::chrono::system_clock::now(), portName),
                               kFileExtension, LinkAreaFileText(areas), path);
}

std::string LoadLinkAreas(const std::string& path, stLinkAreas& areas)
{
    std::string text;
    if (std::string problem = ReadSmallFile(path, kLinkAreaFileMaxSize, text); !problem.empty())
        return problem;
    if (std::string problem = ParseLinkAreaFile(text, areas); !problem.empty())
        return path + ": " + problem;
    return {};
}
