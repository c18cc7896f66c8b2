/*
 * Turns the program's arguments into a CommandLine and writes the help text, both driven by the
 * single option table kOptions. ParseCommandLine walks the arguments. ReadOption looks each one up
 * by the text before any '=', takes its value from after the '=' or from the next argument, and
 * calls the row's Apply function, which writes into the shared Reading. Only the first refusal is
 * kept, but every argument is still read. After the loop, option pairings are checked and the
 * outcome becomes an Ending: exit code 0 with help or version text, or 2 with the error and usage.
 */
#include "launcher/CommandLine.h"

#include "frame/LanguageFiles.h"
#include "launcher/LanguageChoice.h"

#include <utility>

namespace
{

constexpr std::string_view kProgram = "Rz4Cpu_V0440_VupTool";
constexpr std::string_view kAuto = "auto";

enum class Request
{
    Help,
    Version
};

// The command line as far as it is read.
struct Reading
{
    // Kept only so that --language auto can map the user's locale to a language.
    std::string_view userLocale;
    CommandLine line;
    // --help and --version are answered once the whole line is read.
    std::optional<Request> request;
};

// What one option does; `value` is its value, or empty when it takes none. An error text refuses
// the line.
using Apply = std::string (*)(Reading& reading, std::string_view value);

struct Option
{
    std::string_view name;
    // The placeholder of its value in the help text, and what the value is; empty: it takes none.
    std::string_view value;
    std::string_view valueMeaning;
    std::string_view help;
    Apply apply;
};

// Lists the codes of kLanguageFiles in table order, each followed by ", ", with auto last; two
// files coded x and y give "x, y, auto".
std::string CodeList()
{
    std::string list;
    for (const LanguageFile& file : kLanguageFiles)
        list += std::string(file.code) + ", ";
    return list + std::string(kAuto);
}

// auto is tested before the file codes. An unknown code leaves a result that tests false and
// refuses the line. A later --language overrides an earlier one.
std::string ApplyLanguage(Reading& reading, std::string_view code)
{
    if (code == kAuto)
    {
        reading.line.preferredLanguage = LanguageOfLocale(reading.userLocale);
        return {};
    }
    reading.line.preferredLanguage = LanguageOfCode(code);
    if (!reading.line.preferredLanguage)
        return "unknown language code \"" + std::string(code) + "\"";
    return {};
}

std::string ApplyUnattended(Reading& reading, std::string_view)
{
    reading.line.unattended = true;
    return {};
}

// Sets unattended too, so answerPages is never set without it.
std::string ApplyUnattendedPages(Reading& reading, std::string_view)
{
    reading.line.unattended = true;
    reading.line.answerPages = true;
    return {};
}

// An empty value comes from a bare "--unattended-pictures=" or an empty next argument; a missing
// next argument is refused earlier in ReadOption.
std::string ApplyUnattendedPictures(Reading& reading, std::string_view folder)
{
    if (folder.empty())
        return "--unattended-pictures needs a folder";
    reading.line.pictureFolder = std::string(folder);
    return {};
}

std::string ApplyRestoreLinkAreas(Reading& reading, std::string_view file)
{
    if (file.empty())
        return "--restore-link-areas needs a backup file";
    reading.line.restoreLinkAreasFile = std::string(file);
    return {};
}

std::string ApplyPort(Reading& reading, std::string_view port)
{
    if (port.empty())
        return "--port needs a port name";
    reading.line.restorePort = std::string(port);
    return {};
}

// Keeps whichever of --help and --version came first; a later one of either is ignored.
std::string ApplyHelp(Reading& reading, std::string_view)
{
    if (!reading.request)
        reading.request = Request::Help;
    return {};
}

std::string ApplyVersion(Reading& reading, std::string_view)
{
    if (!reading.request)
        reading.request = Request::Version;
    return {};
}

// Adding an option is adding a row.
constexpr Option kOptions[] = {
    {"--language", "<code>", "a language code",
     "the language of the program; auto: the one of the user's locale", ApplyLanguage},
    {"--unattended", "", "",
     "for automated checks: answer each message box with its first button, report boxes and windows on "
     "standard error",
     ApplyUnattended},
    {"--unattended-pages", "", "",
     "for automated checks: as --unattended, and go through the wizard's pages too: tick each page's "
     "check boxes and press its default button",
     ApplyUnattendedPages},
    {"--unattended-pictures", "<folder>", "a folder",
     "with --unattended-pages: save a picture of each page, once it is drawn, into the folder (made if "
     "missing) as NN-page-<template id>.png",
     ApplyUnattendedPictures},
    {"--restore-link-areas", "<file>", "a backup file",
     "write a kept backup of a controller's link areas (WL, WR) back to the controller instead of "
     "running the wizard; the file is removed once it is written back",
     ApplyRestoreLinkAreas},
    {"--port", "<name>", "a port name",
     "with --restore-link-areas: the controller's port (ttyUSB0); without it, the one controller "
     "port connected",
     ApplyPort},
    {"--help", "", "", "show this help and end", ApplyHelp},
    {"--version", "", "", "show the program's name and version and end", ApplyVersion},
};

// Exact, linear match on the whole name; abbreviations are not accepted.
const Option* FindOption(std::string_view name)
{
    for (const Option& option : kOptions)
    {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

// Reads the option that `arguments[i]` names, with its value; `i` moves past what it took.
std::string ReadOption(Reading& reading, const std::vector<std::string_view>& arguments, std::size_t& i)
{
    const std::string_view argument = arguments[i];
    // Without '=', find gives npos and substr(0, npos) is the whole argument.
    const std::size_t equals = argument.find('=');
    const Option* option = FindOption(argument.substr(0, equals));
    if (option == nullptr)
        return "unknown argument \"" + std::string(argument) + "\"";
    const std::string name(option->name);
    if (option->value.empty())
    {
        if (equals != std::string_view::npos)
            return name + " takes no value";
        return option->apply(reading, {});
    }
    if (equals != std::string_view::npos)
        return option->apply(reading, argument.substr(equals + 1));
    // The next argument is taken whatever it is: "--port --help" stores "--help" as the port.
    if (i + 1 == arguments.size())
        return name + " needs " + std::string(option->valueMeaning);
    return option->apply(reading, arguments[++i]);
}

} // namespace

std::string Usage()
{
    std::string usage = "usage: " + std::string(kProgram) + " [option]...\n";
    for (const Option& option : kOptions)
    {
        usage += "  " + std::string(option.name);
        if (!option.value.empty())
            usage += " " + std::string(option.value);
        usage += "\n      " + std::string(option.help) + "\n";
    }
    return usage + "  language codes: " + CodeList() + "\n";
}

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments, std::string_view userLocale)
{
    Reading reading{userLocale, {}, std::nullopt};
    std::string error;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        // Reading goes on after a refusal, so a later --help or --version still ends the run with
        // code 0.
        std::string refused = ReadOption(reading, arguments, i);
        if (error.empty())
            error = std::move(refused);
    }

    CommandLine& line = reading.line;
    // An empty port counts as no --port.
    if (error.empty() && !line.restorePort.empty() && !line.restoreLinkAreasFile)
        error = "--port goes with --restore-link-areas";
    if (error.empty() && line.pictureFolder && !line.answerPages)
        error = "--unattended-pictures goes with --unattended-pages";
    // A request outranks any error. With neither a request nor an error, ending is left as the
    // default CommandLine holds.
    if (reading.request == Request::Help)
        line.ending = CommandLine::Ending{0, Usage()};
    else if (reading.request == Request::Version)
        line.ending = CommandLine::Ending{0, ProgramNameAndVersion() + "\n"};
    else if (!error.empty())
        line.ending = CommandLine::Ending{2, std::string(kProgram) + ": " + error + "\n" + Usage()};
    return line;
}

std::string ProgramNameAndVersion()
{
    // RZ4_VERSION must be defined at build time as something a std::string can be appended with,
    // such as a string literal.
    return std::string(kProgram) + " " + RZ4_VERSION;
}
