#include "launcher/LanguageChoice.h"

#include "frame/LanguageFiles.h"

#include <cstdlib>

namespace
{

constexpr std::string_view kOption = "--language";
constexpr std::string_view kAuto = "auto";
constexpr std::string_view kProgram = "Rz4Cpu_V0440_VupTool";

std::string CodeList()
{
    std::string list;
    for (const LanguageFile& file : kLanguageFiles)
        list += std::string(file.code) + ", ";
    return list + std::string(kAuto);
}

std::string Usage()
{
    return "usage: " + std::string(kProgram) + " [--language <code>]\n  codes: " + CodeList() + "\n";
}

CommandLine Failure(const std::string& what)
{
    return {std::nullopt, std::string(kProgram) + ": " + what + "\n" + Usage()};
}

} // namespace

std::optional<int> LanguageOfCode(std::string_view code)
{
    for (int index = 0; index < kLanguageCount; ++index)
    {
        if (code == kLanguageFiles[index].code)
            return index;
    }
    return std::nullopt;
}

std::optional<int> LanguageOfLocale(std::string_view locale)
{
    // language[_territory][.codeset][@modifier]
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = name.find('_');
    const std::string_view language = name.substr(0, separator);
    const std::string_view territory = separator == std::string_view::npos ? "" : name.substr(separator + 1);
    if (language == "zh")
    {
        const bool traditional = territory == "TW" || territory == "HK" || territory == "MO";
        return LanguageOfCode(traditional ? "zh_TW" : "zh_CN");
    }
    return LanguageOfCode(language);
}

std::string UserLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments, std::string_view userLocale)
{
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view argument = arguments[i];
        std::string_view code;
        if (argument == kOption)
        {
            if (i + 1 == arguments.size())
                return Failure("--language needs a language code");
            code = arguments[++i];
        }
        else if (argument.starts_with(std::string(kOption) + "="))
        {
            code = argument.substr(kOption.size() + 1);
        }
        else
        {
            return Failure("unknown argument \"" + std::string(argument) + "\"");
        }

        if (code == kAuto)
        {
            result.preferredLanguage = LanguageOfLocale(userLocale);
            continue;
        }
        result.preferredLanguage = LanguageOfCode(code);
        if (!result.preferredLanguage)
            return Failure("unknown language code \"" + std::string(code) + "\"");
    }
    return result;
}
