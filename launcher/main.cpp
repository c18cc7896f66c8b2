// The program's start: the command line, the display backend, then the application object does
// the rest.
#include "launcher/LanguageChoice.h"
#include "launcher/UnattendedBackend.h"
#include "launcher/VersionUpToolApp.h"
#include "platform/qt/QtBackend.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace
{
CRz4Cpu_VersionUpToolApp theApp;
} // namespace

int main(int argc, char** argv)
{
    // Read before any window exists: a command line that cannot be followed shows none.
    const CommandLine commandLine =
        ParseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc), UserLocale());
    if (!commandLine.error.empty())
    {
        std::fputs(commandLine.error.c_str(), stderr);
        return 2;
    }
    theApp.m_nPreferredLanguage = commandLine.preferredLanguage;

    QtBackend display;
    std::unique_ptr<UnattendedBackend> unattended;
    const UnattendedRun unattendedRun = RequestedUnattendedRun();
    if (unattendedRun != UnattendedRun::No)
        unattended =
            std::make_unique<UnattendedBackend>(display, unattendedRun == UnattendedRun::BoxesAndPages);
    return AfxWinMain();
}
