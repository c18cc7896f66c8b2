#pragma once
// The program's command line: what a user or an automated check asks of one run. Reading it is a
// pure function of the arguments and the user's locale, so that it is decided before any window
// exists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the command line asks for.
struct CommandLine
{
    // The index of the language table to prefer; none: the probe order alone decides.
    std::optional<int> preferredLanguage;
    // Every message box is answered with its first button, and boxes and windows are reported on
    // standard error (see UnattendedBackend).
    bool unattended = false;
    // With unattended: the wizard's pages are answered too, each box ticked and the default
    // button pressed (see UnattendedBackend).
    bool answerPages = false;
    // With answerPages: the folder that receives a picture of each page (see UnattendedBackend).
    std::optional<std::string> pictureFolder;
    // A kept link-area backup to write back to a controller instead of running the wizard, and the
    // port to write it to (empty: the one controller port connected).
    std::optional<std::string> restoreLinkAreasFile;
    std::string restorePort;

    // The program ends at once, without a window: `text` goes to standard output when `status` is
    // 0 (help, version), to standard error otherwise (a command line that cannot be followed).
    struct Ending
    {
        int status;
        std::string text;
    };
    std::optional<Ending> ending;
};

// Reads the program's arguments (without the program name). `userLocale` is the locale name that
// "--language auto" follows (see UserLocale). --help and --version are answered whatever else the
// line holds, the first of them that appears; otherwise the first argument that cannot be
// followed refuses the whole line.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments, std::string_view userLocale);

// The help text: how to call the program and what each option does.
std::string Usage();

// The program's name and version: "Rz4Cpu_V0440_VupTool 1.0.0".
std::string ProgramNameAndVersion();

// The line that warns, on standard error, that this run answers every message box by itself.
inline constexpr char kUnattendedWarning[] =
    "Rz4Cpu_V0440_VupTool: warning: unattended run: every message box is answered with its first button\n";
