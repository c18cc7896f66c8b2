/*
 * Loads UTF-8 strings from the resource chain and substitutes "%s" arguments by scanning the
 * format string itself.
 */
#include "platform/res/StringResource.h"

#include "platform/res/Module.h"
#include "platform/res/Utf8.h"

#include <string_view>

std::wstring LoadStringW(UINT id)
{
    // When no module has the id, the bytes are empty and so is the result.
    const auto bytes = FindChainResource(id, "STRING");
    return Utf8ToWide(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::wstring FormatResourceString(const std::wstring& format, const std::vector<std::wstring>& args)
{
    std::wstring out;
    out.reserve(format.size());
    std::size_t nextArg = 0;
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        const wchar_t c = format[i];
        // Past the end, next is L'\0', so a trailing "%" falls to the plain-character branch.
        const wchar_t next = i + 1 < format.size() ? format[i + 1] : L'\0';
        if (c == L'%' && next == L's')
        {
            if (nextArg < args.size())
                out += args[nextArg];
            // Advances even past the last argument, so every later "%s" also gives empty text;
            // "%s%%%d" with {"a"} gives "a%%d".
            ++nextArg;
            ++i;
        }
        else if (c == L'%' && next == L'%')
        {
            out += L'%';
            ++i;
        }
        else
        {
            out += c;
        }
    }
    return out;
}

std::wstring LoadFormattedString(UINT id, const std::vector<std::wstring>& args)
{
    return FormatResourceString(LoadStringW(id), args);
}
