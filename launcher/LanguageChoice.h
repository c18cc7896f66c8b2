#pragma once
// The user's language, beyond the probe order: the language library that a code or a locale name
// stands for (see the --language option). Without the option, or when the library asked for is
// not installed, the probe order decides, as it always has.
#include <optional>
#include <string>
#include <string_view>

// The index of the language whose code is `code` ("en", "zh_TW", ...), or none.
std::optional<int> LanguageOfCode(std::string_view code);

// The index of the language library for locale name `locale` ("de_DE.UTF-8", "zh_HK", ...), or
// none when no library speaks its language ("C", "pt_BR", an empty name). Chinese of Taiwan, Hong
// Kong and Macao takes the traditional library, any other Chinese the simplified one.
std::optional<int> LanguageOfLocale(std::string_view locale);

// The locale name that decides the language of messages: the first non-empty of LC_ALL,
// LC_MESSAGES and LANG, or empty.
std::string UserLocale();
