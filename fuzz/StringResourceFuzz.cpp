// Arbitrary bytes as a string resource of a module in the chain: loading decodes any bytes without
// reading outside them, into a text of Unicode scalar values no longer than the bytes, which keeps
// every well-formed byte. Formatting the text with arguments takes any "%" sequence.
#include "fuzz/FuzzRequire.h"
#include "fuzz/FuzzResources.h"
#include "platform/res/Module.h"
#include "platform/res/StringResource.h"
#include "platform/res/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr std::uint32_t kStringId = 4711;

// The module of this program, with one string whose bytes each run puts in place.
Rz4Resource g_entries[] = {{"STRING", kStringId, nullptr, 0}};
const Rz4ResourceTable kTable = {kRz4ResourceTableVersion, 1, g_entries};

bool IsScalarValue(wchar_t c)
{
    const auto value = static_cast<std::uint32_t>(c);
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const HMODULE module = RegisterOwnResourceTable(&kTable);
    Require(module != nullptr);

    const auto bytes = PutInputIntoResources(g_entries, data, size);

    const std::wstring text = LoadStringW(kStringId);
    Require(text.size() <= size);
    bool replaced = false;
    for (const wchar_t c : text)
    {
        Require(IsScalarValue(c));
        replaced = replaced || c == L'\uFFFD';
    }
    const std::string again = WideToUtf8(text);
    // Nothing replaced: the bytes were well-formed and come back unchanged.
    if (!replaced)
        Require(again == std::string(reinterpret_cast<const char*>(data), size));
    Require(Utf8ToWide(again) == text);

    const std::vector<std::wstring> args = {L"", L"first", L"%s%%"};
    const std::wstring formatted = FormatResourceString(text, args);
    std::size_t argsSize = 0;
    for (const std::wstring& arg : args)
        argsSize += arg.size();
    Require(formatted.size() <= text.size() + argsSize);
    if (text.find(L'%') == std::wstring::npos)
        Require(formatted == text);

    g_entries[0] = {"STRING", kStringId, nullptr, 0};
    return 0;
}
