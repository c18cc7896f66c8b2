#include "platform/devices/DeviceText.h"

#include <cstddef>
#include <optional>

namespace
{

std::optional<int> HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

constexpr char32_t kReplacementCharacter = 0xFFFD;

struct DecodedCodePoint
{
    char32_t value;
    std::size_t length; // bytes consumed, at least 1
};

// One code point starting at utf8[0]; rejects overlong forms, surrogates and values past U+10FFFF.
DecodedCodePoint DecodeOne(std::string_view utf8)
{
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80)
        return {lead, 1};

    // Sequence length, the lead byte's payload bits and the smallest value that needs this length.
    struct SequenceForm
    {
        unsigned char mask, pattern;
        std::size_t length;
        char32_t smallest;
    };
    constexpr SequenceForm kForms[] = {
        {0xE0, 0xC0, 2, 0x80},
        {0xF0, 0xE0, 3, 0x800},
        {0xF8, 0xF0, 4, 0x10000},
    };
    const SequenceForm* form = nullptr;
    for (const SequenceForm& candidate : kForms)
    {
        if ((lead & candidate.mask) == candidate.pattern)
            form = &candidate;
    }
    if (form == nullptr)
        return {kReplacementCharacter, 1};
    const std::size_t length = form->length;
    const char32_t smallest = form->smallest;
    char32_t value = lead & static_cast<unsigned char>(~form->mask);
    if (utf8.size() < length)
        return {kReplacementCharacter, 1};
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto continuation = static_cast<unsigned char>(utf8[i]);
        if ((continuation & 0xC0) != 0x80)
            return {kReplacementCharacter, 1};
        value = (value << 6) | (continuation & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < smallest || value > 0x10FFFF || surrogate)
        return {kReplacementCharacter, 1};
    return {value, length};
}

} // namespace

std::string DecodeUdevEscapes(std::string_view encoded)
{
    std::string decoded;
    decoded.reserve(encoded.size());
    std::size_t i = 0;
    while (i < encoded.size())
    {
        if (encoded.size() - i >= 4 && encoded[i] == '\\' && encoded[i + 1] == 'x')
        {
            const auto high = HexValue(encoded[i + 2]);
            const auto low = HexValue(encoded[i + 3]);
            if (high && low)
            {
                decoded.push_back(static_cast<char>(*high * 16 + *low));
                i += 4;
                continue;
            }
        }
        decoded.push_back(encoded[i]);
        ++i;
    }
    return decoded;
}

std::wstring WideFromUtf8(std::string_view utf8)
{
    static_assert(sizeof(wchar_t) == 4, "wide text holds whole code points");
    std::wstring wide;
    wide.reserve(utf8.size());
    while (!utf8.empty())
    {
        const DecodedCodePoint codePoint = DecodeOne(utf8);
        wide.push_back(static_cast<wchar_t>(codePoint.value));
        utf8.remove_prefix(codePoint.length);
    }
    return wide;
}
