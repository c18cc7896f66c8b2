// The program's start: the command line, the display backend, then the application object does
// the rest.
#include "launcher/CommandLine.h"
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
    if (commandLine.ending)
    {
        std::fputs(commandLine.ending->text.c_str(), commandLine.ending->status == 0 ? stdout : stderr);
        return commandLine.ending->status;
    }
    theApp.m_nPreferredLanguage = commandLine.preferredLanguage;

    QtBackend display;
    std::unique_ptr<UnattendedBackend> unattended;
    if (commandLine.unattended)
    {
        std::fputs(kUnattendedWarning, stderr);
        unattended = std::make_unique<UnattendedBackend>(display, commandLine.answerPages);
    }
    return AfxWinMain();
}
