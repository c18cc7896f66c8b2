// Taking received frames apart.
#include "sim/SimFrame.h"

#include "sim/SimCheckCodes.h"

#include <algorithm>

namespace
{

// One row per text family. ParseSimFrame matches head as a whole (header and station), then reads
// sequenceDigits after it and checkDigits before the terminator; checkDigitsOf yields the expected
// check text for the bytes it is given.
struct stFamilyLayout
{
    SimFamily family;
    std::string_view head; // header and station
    std::size_t sequenceDigits;
    std::size_t checkDigits;
    std::string (*checkDigitsOf)(std::string_view covered);
};

constexpr std::string_view kCommandMark = "#";
constexpr std::string_view kContinues = "&\r";
constexpr std::string_view kEnds = "\r";

const stFamilyLayout kLayouts[] = {
    {SimFamily::Short, "%EE", 0, 2, SimBccDigits},
    {SimFamily::Extended, "<EE", 0, 2, SimBccDigits},
    {SimFamily::Crc, ">@EEE", 2, 4, SimCrcDigits},
};

bool IsUpperHex(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'); });
}

// The layout whose header character(s) the frame starts with; the station is checked later.
const stFamilyLayout* LayoutOf(std::string_view bytes)
{
    for (const stFamilyLayout& layout : kLayouts)
    {
        // Only the Crc header ">@" has two characters. The station part of head is left to the
        // starts_with test in ParseSimFrame, so an unknown header and a wrong station get
        // different problems.
        const std::size_t headerLength = layout.family == SimFamily::Crc ? 2 : 1;
        if (bytes.substr(0, headerLength) == layout.head.substr(0, headerLength))
        {
            return &layout;
        }
    }
    return nullptr;
}

} // namespace

stSimFrame ParseSimFrame(std::string_view bytes)
{
    stSimFrame frame;
    frame.bytes = bytes;
    const stFamilyLayout* layout = LayoutOf(bytes);
    if (layout == nullptr)
    {
        frame.problem = "unknown frame header";
        return frame;
    }
    frame.family = layout->family;
    if (!bytes.ends_with(kEnds))
    {
        frame.problem = "frame does not end with CR";
        return frame;
    }
    frame.continues = bytes.ends_with(kContinues);
    // Example: a Crc frame ending in "&" CR has a trailer of 4 + 2 = 6 and a head of 5 + 2 = 7; a
    // Short frame ending in CR has a trailer of 2 + 1 = 3 and a head of 3.
    const std::size_t trailer = layout->checkDigits + (frame.continues ? kContinues : kEnds).size();
    const std::size_t head = layout->head.size() + layout->sequenceDigits;
    // Checked before any substr on these offsets, so checkAt below cannot fall inside the head.
    if (bytes.size() < head + trailer)
    {
        frame.problem = "frame too short";
        return frame;
    }
    if (!bytes.starts_with(layout->head))
    {
        frame.problem = "wrong station";
        return frame;
    }
    frame.sequence = bytes.substr(layout->head.size(), layout->sequenceDigits);
    // Families without sequence digits get an empty sequence, which passes.
    if (!IsUpperHex(frame.sequence))
    {
        frame.problem = "sequence number is not two upper-case hex digits";
        return frame;
    }
    const std::size_t checkAt = bytes.size() - trailer;
    // The check code covers everything before it, header and station included.
    if (bytes.substr(checkAt, layout->checkDigits) != layout->checkDigitsOf(bytes.substr(0, checkAt)))
    {
        frame.problem = "check code mismatch: received " +
                        std::string(bytes.substr(checkAt, layout->checkDigits)) + ", computed " +
                        layout->checkDigitsOf(bytes.substr(0, checkAt));
        return frame;
    }
    std::string_view payload = bytes.substr(head, checkAt - head);
    frame.command = payload.starts_with(kCommandMark);
    if (frame.command)
    {
        payload.remove_prefix(kCommandMark.size());
    }
    frame.text = payload;
    return frame;
}
