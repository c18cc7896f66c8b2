#pragma once
// The text of a link-area backup file: the word areas WL0-WL1023 and WR0-WR2047 of a controller,
// as its backup read them, kept until they are written back. Three lines, each ending with LF
// (a CR before the LF is taken as well):
//
//   rz4-vup link areas 1
//   WL=<4096 hex digits: WL0 to WL1023, 4 digits per word, in the order the controller sent them>
//   WR=<8192 hex digits: WR0 to WR2047>
//
// The first line names the format and its version. Hex digits are "0"-"9" and "A"-"F" (upper
// case, as the controller sends them); the text is written back unchanged.
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kLinkAreaWLDigits = 4096;
inline constexpr std::size_t kLinkAreaWRDigits = 8192;
inline constexpr std::string_view kLinkAreaFileHeading = "rz4-vup link areas 1";
// No well-formed file is longer (every line with a CR).
inline constexpr std::size_t kLinkAreaFileMaxSize =
    kLinkAreaFileHeading.size() + 3 + kLinkAreaWLDigits + 3 + 2 + kLinkAreaWRDigits + 3 + 2;

struct stLinkAreas
{
    std::string wl;
    std::string wr;
};

// Empty when both areas are whole hex texts of their lengths; otherwise why not.
std::string LinkAreasProblem(const stLinkAreas& areas);

// The file's text for areas that have no problem.
std::string LinkAreaFileText(const stLinkAreas& areas);

// Takes the areas from a file's text, whatever it holds: empty and `areas` filled when it is a
// well-formed backup; otherwise why not, and `areas` untouched.
std::string ParseLinkAreaFile(std::string_view text, stLinkAreas& areas);
