/*
 * Writes and reads the clip container. It holds magic bytes, the format version, width, height,
 * frame interval and frame count as 16-bit values, then each frame as a 32-bit length followed by
 * its PNG bytes. Serializing throws when a value does not fit in 16 bits. Parsing returns nothing
 * on a wrong magic or version, a short read or any mismatch.
 */
#include "platform/res/AnimationClip.h"

#include "platform/res/ByteStream.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace
{

constexpr unsigned char kMagic[4] = {'R', 'Z', '4', 'A'};

std::uint16_t CheckedU16(int value)
{
    // E.g. 65535 passes, while 65536 or -1 throws out_of_range.
    if (value < 0 || value > std::numeric_limits<std::uint16_t>::max())
        throw std::out_of_range("clip value out of range");
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::vector<unsigned char> SerializeAnimationClip(int width, int height, int frameIntervalMs,
                                                  const std::vector<std::vector<unsigned char>>& pngFrames)
{
    ByteWriter out;
    out.WriteBytes(kMagic);
    out.WriteU16(kAnimationClipFormatVersion);
    out.WriteU16(CheckedU16(width));
    out.WriteU16(CheckedU16(height));
    out.WriteU16(CheckedU16(frameIntervalMs));
    // The frame count is also stored in 16 bits, so 65536 frames throw length_error.
    if (pngFrames.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("too many frames in a clip");
    out.WriteU16(static_cast<std::uint16_t>(pngFrames.size()));
    for (const auto& frame : pngFrames)
    {
        out.WriteU32(static_cast<std::uint32_t>(frame.size()));
        out.WriteBytes(frame);
    }
    return out.Bytes();
}

std::optional<AnimationClip> ParseAnimationClip(std::span<const unsigned char> data)
{
    ByteReader in(data);
    std::span<const unsigned char> magic;
    std::uint16_t version = 0, width = 0, height = 0, interval = 0, count = 0;
    // A zero frame count is rejected, so a parsed clip always has at least one frame.
    if (!in.ReadBytes(sizeof kMagic, magic) || !std::equal(magic.begin(), magic.end(), kMagic) ||
        !in.ReadU16(version) || version != kAnimationClipFormatVersion || !in.ReadU16(width) ||
        !in.ReadU16(height) || !in.ReadU16(interval) || !in.ReadU16(count) || count == 0)
        return std::nullopt;

    AnimationClip clip;
    clip.width = width;
    clip.height = height;
    clip.frameIntervalMs = interval;
    for (std::uint16_t i = 0; i < count; ++i)
    {
        std::uint32_t length = 0;
        std::span<const unsigned char> frame;
        // A length longer than the remaining bytes fails the read and rejects the whole clip.
        if (!in.ReadU32(length) || !in.ReadBytes(length, frame))
            return std::nullopt;
        clip.frames.push_back(frame);
    }
    // Bytes left after the last frame also reject the clip.
    if (!in.AtEnd())
        return std::nullopt;
    return clip;
}
