/*
 * Turns a pair of link areas into the text of a backup file and back. LinkAreaFileText writes a
 * heading line, then the WL and WR lines. ParseLinkAreaFile reads them back in that order through
 * TakeLine and TakeArea. LinkAreasProblem applies the same per-area check, AreaProblem, to areas
 * held in memory. Each check returns an empty string on success and a reason otherwise.
 */
#include "comm/LinkAreaFile.h"

#include <algorithm>
#include <optional>

namespace
{

bool IsHexDigit(char ch)
{
    // Upper case only: a digit written as a-f counts as a wrong character.
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F');
}

// Empty when `digits` is a whole area of `expected` hex digits; otherwise why not.
std::string AreaProblem(std::string_view name, std::string_view digits, std::size_t expected)
{
    // A stray character is reported before a wrong length, numbered from 1: in "0G1" it is digit
    // 2.
    const auto wrong = std::find_if_not(digits.begin(), digits.end(), IsHexDigit);
    if (wrong != digits.end())
        return std::string(name) + " holds a character that is not a hex digit 0-9 or A-F, at digit " +
               std::to_string(wrong - digits.begin() + 1);
    if (digits.size() != expected)
        return std::string(name) + " has " + std::to_string(digits.size()) + " hex digits instead of " +
               std::to_string(expected);
    return {};
}

// The next line of `text` without its LF (and a CR before it); none when no LF ends it.
std::optional<std::string_view> TakeLine(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    // A CR LF ending is accepted as well as a bare LF.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// The digits of the line "<name>=<digits>", or why the line is not one.
std::string TakeArea(std::string_view& text, std::string_view name, std::size_t expected, std::string& digits)
{
    const std::optional<std::string_view> line = TakeLine(text);
    // A last line without its LF counts as cut short, so a valid file ends with LF.
    if (!line)
        return "the file is cut short before the end of its " + std::string(name) + " line";
    const std::string prefix = std::string(name) + "=";
    if (!line->starts_with(prefix))
        return "the line \"" + prefix + "...\" is missing";
    const std::string_view value = line->substr(prefix.size());
    if (std::string problem = AreaProblem(name, value, expected); !problem.empty())
        return problem;
    digits = value;
    return {};
}

} // namespace

std::string LinkAreasProblem(const stLinkAreas& areas)
{
    std::string problem = AreaProblem("WL", areas.wl, kLinkAreaWLDigits);
    return problem.empty() ? AreaProblem("WR", areas.wr, kLinkAreaWRDigits) : problem;
}

std::string LinkAreaFileText(const stLinkAreas& areas)
{
    return std::string(kLinkAreaFileHeading) + "\nWL=" + areas.wl + "\nWR=" + areas.wr + "\n";
}

std::string ParseLinkAreaFile(std::string_view text, stLinkAreas& areas)
{
    const std::optional<std::string_view> heading = TakeLine(text);
    constexpr std::string_view kFormatName = "rz4-vup link areas ";
    // A heading of this format but of another version gets a message that names that version,
    // ahead of the general message.
    if (heading && heading->starts_with(kFormatName) && *heading != kLinkAreaFileHeading)
        return "a link-area backup of version \"" + std::string(heading->substr(kFormatName.size())) +
               "\", which this tool cannot read";
    if (!heading || *heading != kLinkAreaFileHeading)
        return "not a link-area backup: the first line is not \"" + std::string(kLinkAreaFileHeading) + "\"";
    stLinkAreas taken;
    std::string problem = TakeArea(text, "WL", kLinkAreaWLDigits, taken.wl);
    if (problem.empty())
        problem = TakeArea(text, "WR", kLinkAreaWRDigits, taken.wr);
    // Anything after the LF of the WR line, even one more empty line, is an error.
    if (problem.empty() && !text.empty())
        problem = "the file goes on after its WR line";
    // The areas are assigned only when every check passed, so on failure the caller's areas are
    // left unchanged.
    if (problem.empty())
        areas = std::move(taken);
    return problem;
}
