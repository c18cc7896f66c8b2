// Arbitrary bytes as a command line: the text up to the first NUL byte is the user's locale, each
// further NUL ends an argument. Reading must take any line without reading outside an argument and
// come to one clear outcome: a run to follow, help or version text, or a refusal with the reason
// and the usage.
#include "frame/LanguageFiles.h"
#include "fuzz/FuzzRequire.h"
#include "launcher/CommandLine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool Holds(const std::vector<std::string_view>& arguments, std::string_view argument)
{
    return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An exact-size copy on the heap: a read past any argument is caught.
    const auto copy = std::make_unique<char[]>(size);
    if (size > 0)
        std::memcpy(copy.get(), data, size);
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i)
    {
        if (i == size || copy[i] == '\0')
        {
            pieces.emplace_back(copy.get() + start, i - start);
            start = i + 1;
        }
    }
    const std::string_view locale = pieces.front();
    const std::vector<std::string_view> arguments(pieces.begin() + 1, pieces.end());

    const CommandLine line = ParseCommandLine(arguments, locale);
    if (arguments.empty())
        Require(!line.ending);
    if (line.ending)
    {
        const std::string& text = line.ending->text;
        // Help and version come only when asked for.
        if (text == Usage())
            Require(line.ending->status == 0 && Holds(arguments, "--help"));
        else if (text == ProgramNameAndVersion() + "\n")
            Require(line.ending->status == 0 && Holds(arguments, "--version"));
        else
            Require(line.ending->status == 2 && text.starts_with("Rz4Cpu_V0440_VupTool: ") &&
                    EndsWith(text, "\n" + Usage()));
        return 0;
    }
    // A line that is followed holds only what the options allow.
    if (line.preferredLanguage)
        Require(FindLanguageFile(*line.preferredLanguage) != nullptr);
    Require(!line.answerPages || line.unattended);
    if (line.restoreLinkAreasFile)
        Require(!line.restoreLinkAreasFile->empty());
    else
        Require(line.restorePort.empty());
    return 0;
}
