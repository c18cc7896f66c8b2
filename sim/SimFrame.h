#pragma once
// A frame received by the simulated controller, taken apart and checked.
#include <string>
#include <string_view>

enum class SimFamily
{
    Short,    // "%" frames with a block check code
    Extended, // "<" frames with a block check code
    Crc,      // ">@" frames with a CRC
    Raw,      // binary data, taken by count instead of up to a CR
};

struct stSimFrame
{
    SimFamily family = SimFamily::Raw;
    std::string bytes;      // as received
    std::string sequence;   // ">@" frames: the two digits after the station
    bool command = false;   // "#" follows the head: the first frame of a command
    std::string text;       // after "#" the command and its parameters, else the data of a continuation
    bool continues = false; // ends with "&" and CR: more frames follow
    std::string problem;    // why the frame is not well formed; empty when it is
};

// Takes a text frame apart: head, station, sequence, "#", text, check code, terminator. A frame
// that fails any of these has its problem set.
stSimFrame ParseSimFrame(std::string_view bytes);
