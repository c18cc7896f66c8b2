#include "platform/res/Utf8.h"

#include <cstdint>

namespace
{

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalarValue(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// The range that the second byte of a sequence must fall in, by its lead byte; it keeps out
// overlong forms, surrogates and values past U+10FFFF before they are decoded.
struct SecondByteRange
{
    unsigned char low, high;
};

SecondByteRange SecondByteRangeOf(unsigned char lead)
{
    switch (lead)
    {
    case 0xE0:
        return {0xA0, 0xBF};
    case 0xED:
        return {0x80, 0x9F};
    case 0xF0:
        return {0x90, 0xBF};
    case 0xF4:
        return {0x80, 0x8F};
    default:
        return {0x80, 0xBF};
    }
}

// The number of bytes of the sequence that `lead` starts, 0 for a byte that starts none.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80u)
        return 1;
    if (lead >= 0xC2u && lead <= 0xDFu)
        return 2;
    if (lead >= 0xE0u && lead <= 0xEFu)
        return 3;
    if (lead >= 0xF0u && lead <= 0xF4u)
        return 4;
    return 0;
}

// Decodes one sequence at `pos`; returns the character and advances `pos` past what it consumed
// (at least one byte). A broken sequence becomes one U+FFFD for as many of its bytes as could
// have begun a well-formed one; the byte that broke it starts the next.
char32_t DecodeOne(std::string_view s, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(s[pos++]);
    const int length = SequenceLength(lead);
    if (length == 1)
        return lead;
    if (length == 0)
        return kReplacement;

    char32_t value = lead & (0x7Fu >> length);
    SecondByteRange range = SecondByteRangeOf(lead);
    for (int i = 1; i < length; ++i)
    {
        if (pos >= s.size())
            return kReplacement;
        const auto next = static_cast<unsigned char>(s[pos]);
        if (next < range.low || next > range.high)
            return kReplacement;
        value = (value << 6) | (next & 0x3Fu);
        ++pos;
        range = {0x80, 0xBF};
    }
    return value;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::wstring Utf8ToWide(std::string_view utf8)
{
    std::wstring out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size())
        out += static_cast<wchar_t>(DecodeOne(utf8, pos));
    return out;
}

std::string WideToUtf8(std::wstring_view wide)
{
    std::string out;
    out.reserve(wide.size());
    for (const wchar_t w : wide)
    {
        const auto c = static_cast<char32_t>(static_cast<std::uint32_t>(w));
        AppendUtf8(out, IsScalarValue(c) ? c : kReplacement);
    }
    return out;
}
