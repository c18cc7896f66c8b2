#pragma once
// Check codes of the command frames: CRC-16 for ">@" frames, block check code (XOR) for "%" and
// "<" frames.
#include <cstddef>
#include <string>
#include <string_view>

struct stCheckText
{
    std::string checkText;     // check digits followed by the terminator, "\r" or "&\r"
    std::size_t coveredLength; // leading characters of the text that the check code covers
};

// The frame to send is the first coveredLength characters of the text followed by checkText.
// Which characters are covered and which terminator follows depends on how the text ends:
//   "&\r"  a received frame that continues: its check digits, "&" and CR are left out
//   "\r"   a received last frame: its check digits and CR are left out
//   "&"    a body that continues, with its place holder ("    &" or "**&") left out
//   other  a body that ends the message: all of it is covered
stCheckText MakeCrc(std::string_view frame);
stCheckText MakeBcc(std::string_view frame);

// A ">@" frame as sent: the body, its CRC and CR; a body that continues gets "&" between the CRC
// and the CR (the CRC covers the body alone either way). The body is completed in place.
std::string CloseCrcFrame(std::string body, bool continues);
