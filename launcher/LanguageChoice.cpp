/*
 * Maps a language code or a POSIX locale name to an index in the language table, and reads that
 * locale from the environment. LanguageOfLocale drops the codeset and modifier, splits off the
 * territory, and passes the language part to LanguageOfCode, which searches kLanguageFiles in
 * order.
 */
#include "launcher/LanguageChoice.h"

#include "frame/LanguageFiles.h"

#include <cstdlib>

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
    // Example: "de_DE.UTF-8" gives name "de_DE", language "de" and territory "DE"; with no '_' the
    // territory is empty, so a bare "zh" takes the simplified library.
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
        // A variable that is set but empty counts as unset, and the search goes on to the next
        // one.
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}
