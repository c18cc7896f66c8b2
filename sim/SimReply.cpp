// Building the simulated controller's replies.
#include "sim/SimReply.h"

#include "sim/SimCheckCodes.h"

#include <algorithm>

namespace
{

// Counts the characters before the mark: "%EE" or "<EE" is 3, and ">@EEE" plus two sequence digits
// is 7. Raw frames have no head, so their replies start with the text itself.
std::size_t HeadLength(SimFamily family)
{
    switch (family)
    {
    case SimFamily::Short:
    case SimFamily::Extended:
        return 3; // "%EE", "<EE"
    case SimFamily::Crc:
        return 7; // ">@EEE" and the sequence number
    case SimFamily::Raw:
        break;
    }
    return 0;
}

std::string HeadOf(const stSimFrame& frame)
{
    // min keeps a frame shorter than its family's head from being read past its end.
    return frame.bytes.substr(0, std::min(frame.bytes.size(), HeadLength(frame.family)));
}

std::string CheckDigits(const stSimReply& reply)
{
    switch (reply.family)
    {
    case SimFamily::Short:
    case SimFamily::Extended:
        return SimBccDigits(reply.body);
    case SimFamily::Crc:
        return SimCrcDigits(reply.body);
    case SimFamily::Raw:
        break;
    }
    return {};
}

} // namespace

std::string SimField(std::string_view text, std::size_t width)
{
    std::string field(text.substr(0, width));
    // Cuts or pads on the right: ("ABC", 2) gives "AB", and ("7", 3) gives "700".
    field.resize(width, '0');
    return field;
}

stSimReply SimNormalReply(const stSimFrame& frame, std::string_view text, bool continues)
{
    return {frame.family, HeadOf(frame) + kSimNormalMark + std::string(text), continues};
}

stSimReply SimDataReply(const stSimFrame& frame, std::string_view data, bool continues)
{
    return {frame.family, HeadOf(frame) + std::string(data), continues};
}

stSimReply SimErrorReply(const stSimFrame& frame, std::string_view echo, std::string_view code,
                         std::string_view detail)
{
    std::string body = HeadOf(frame) + kSimErrorMark;
    if (frame.family == SimFamily::Crc)
    {
        body += echo;
    }
    body += code;
    body += detail;
    return {frame.family, body, false};
}

void ResizeSimReply(stSimReply& reply, int delta)
{
    // The head and the one mark character after it are never cut: a Short body of 10 with delta -9
    // loses 6 characters and keeps 4.
    const std::size_t keep = HeadLength(reply.family) + 1;
    if (delta >= 0)
    {
        reply.body.append(static_cast<std::size_t>(delta), '0');
        return;
    }
    const std::size_t cut = std::min(static_cast<std::size_t>(-static_cast<long>(delta)),
                                     reply.body.size() - std::min(reply.body.size(), keep));
    reply.body.resize(reply.body.size() - cut);
}

std::string EncodeSimReply(const stSimReply& reply)
{
    if (reply.family == SimFamily::Raw)
    {
        return reply.body;
    }
    // Check digits are computed from the current body, so a resized reply still carries a valid
    // check code for its new length.
    return reply.body + CheckDigits(reply) + (reply.continues ? "&\r" : "\r");
}

std::string CorruptSimCheckCode(const stSimReply& reply)
{
    std::string bytes = EncodeSimReply(reply);
    if (reply.family != SimFamily::Raw && reply.body.size() < bytes.size())
    {
        char& digit = bytes[reply.body.size()];
        // The first check digit becomes "1" if it was "0" and "0" otherwise, so it always differs
        // from the correct one.
        digit = digit == '0' ? '1' : '0';
    }
    return bytes;
}
