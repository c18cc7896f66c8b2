/*
 * Turns version texts into numbers through one helper that reads a single character as a
 * hexadecimal digit. A character that is no digit ends a comparison value and makes the generation
 * digit 0.
 */
#include "pages/VersionValues.h"

#include <algorithm>
#include <optional>

namespace
{

constexpr std::size_t kCompareDigits = 3;
constexpr std::size_t kGenerationDigitAt = 1;
constexpr std::size_t kDisplayPartLength = 2;

std::optional<int> HexDigitValue(wchar_t ch)
{
    if (ch >= L'0' && ch <= L'9')
        return ch - L'0';
    if (ch >= L'A' && ch <= L'F')
        return ch - L'A' + 10;
    if (ch >= L'a' && ch <= L'f')
        return ch - L'a' + 10;
    return std::nullopt;
}

} // namespace

int VersionCompareValue(const std::wstring& version)
{
    std::wstring digits = version;
    std::erase(digits, L'.');
    // Only the last three digits count; a shorter text is read whole, so "4.4" becomes "44" and
    // gives 0x44.
    const std::size_t from = digits.size() - std::min(kCompareDigits, digits.size());
    int value = 0;
    for (std::size_t i = from; i < digits.size(); ++i)
    {
        const auto digit = HexDigitValue(digits[i]);
        if (!digit)
            break;
        value = value * 16 + *digit;
    }
    return value;
}

int VersionGenerationDigit(const std::wstring& version)
{
    if (version.size() <= kGenerationDigitAt)
        return 0;
    return HexDigitValue(version[kGenerationDigitAt]).value_or(0);
}
