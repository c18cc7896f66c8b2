// The program's start: the command line, the display backend, then the application object does
// the rest.
#include "comm/RestoreLinkAreas.h"
#include "comm/ResultCodes.h"
#include "launcher/CommandLine.h"
#include "launcher/LanguageChoice.h"
#include "launcher/UnattendedBackend.h"
#include "launcher/VersionUpToolApp.h"
#include "platform/qt/QtBackend.h"
#include "platform/res/Utf8.h"
#include "platform/sys/SessionLog.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{
CRz4Cpu_VersionUpToolApp theApp;

// Writes a kept backup back without the wizard: asks nothing, says what happened, 0 only when the
// controller has both areas back.
int RestoreLinkAreas(const std::string& file, const std::string& port)
{
    std::string message;
    const int result = RestoreLinkAreasFromFile(file, Utf8ToWide(port), message);
    std::fprintf(result == kResultOk ? stdout : stderr, "%s\n", message.c_str());
    return result == kResultOk ? 0 : 1;
}

// Notes the exit status as the session log's last line.
int Ended(int status)
{
    LogSession("end", std::to_string(status));
    StopSessionLog();
    return status;
}
} // namespace

int main(int argc, char** argv)
{
    // Read before any window exists: a command line that cannot be followed shows none.
    const CommandLine commandLine =
        ParseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc), UserLocale());
    if (commandLine.ending)
    {
        std::fputs(commandLine.ending->text.c_str(), commandLine.ending->status == 0 ? stdout : stderr);
        return commandLine.ending->status;
    }
    if (commandLine.restoreLinkAreasFile)
    {
        StartSessionLog(ProgramNameAndVersion() + " restore-link-areas");
        return Ended(RestoreLinkAreas(*commandLine.restoreLinkAreasFile, commandLine.restorePort));
    }
    theApp.m_nPreferredLanguage = commandLine.preferredLanguage;
    StartSessionLog(ProgramNameAndVersion() + " wizard");

    QtBackend display;
    std::unique_ptr<UnattendedBackend> unattended;
    if (commandLine.unattended)
    {
        std::fputs(kUnattendedWarning, stderr);
        unattended = std::make_unique<UnattendedBackend>(display, commandLine.answerPages);
    }
    if (commandLine.pictureFolder)
    {
        std::error_code error;
        std::filesystem::create_directories(*commandLine.pictureFolder, error);
        if (error)
        {
            std::fprintf(stderr, "Rz4Cpu_V0440_VupTool: cannot make the picture folder \"%s\": %s\n",
                         commandLine.pictureFolder->c_str(), error.message().c_str());
            return Ended(2);
        }
        unattended->SavePagePictures(*commandLine.pictureFolder,
                                     [&display](HWND window, const std::string& file)
                                     { return display.SavePicture(window, file); });
    }
    return Ended(AfxWinMain());
}
