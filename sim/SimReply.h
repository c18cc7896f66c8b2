#pragma once
// Replies of the simulated controller: built as a body, changed by the fault knobs, then closed
// with check code and terminator.
#include "sim/SimFrame.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct stSimReply
{
    SimFamily family;
    std::string body; // everything before the check code (a raw reply: all of it)
    bool continues;   // more reply frames follow: "&" before the CR
};

// What the controller does with a frame: a reply, or none (silence).
using SimAnswer = std::optional<stSimReply>;

// Character at which replies carry "!" for an error, and the character a normal reply has there.
inline constexpr char kSimNormalMark = '$';
inline constexpr char kSimErrorMark = '!';

// Error codes of the controller's error replies (besides 42, which the status reads know).
inline constexpr std::string_view kSimErrorUnknownCommand = "41";
inline constexpr std::string_view kSimErrorOutOfOrder = "43";
inline constexpr std::string_view kSimErrorBadData = "44";
inline constexpr std::string_view kSimErrorBusy = "45";

// A normal reply to the frame: its head, the normal mark and the text. A "<" reply to a continued
// read leaves the mark out (SimDataReply).
stSimReply SimNormalReply(const stSimFrame& frame, std::string_view text, bool continues = false);
// A reply frame of a multi-frame read: the head and the data, no mark.
stSimReply SimDataReply(const stSimFrame& frame, std::string_view data, bool continues);
// An error reply: the head, "!", for ">@" frames the command's code and name (echo), the error
// code and the detail.
stSimReply SimErrorReply(const stSimFrame& frame, std::string_view echo, std::string_view code,
                         std::string_view detail = {});

// The body made longer (by "0" characters) or shorter by delta characters; the head stays.
void ResizeSimReply(stSimReply& reply, int delta);
// The bytes on the line: body, check code, terminator.
std::string EncodeSimReply(const stSimReply& reply);
// The encoded reply with one check digit changed.
std::string CorruptSimCheckCode(const stSimReply& reply);

// text cut or padded with "0" to width characters.
std::string SimField(std::string_view text, std::size_t width);
