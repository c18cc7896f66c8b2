#pragma once
// The binary form of an "AVI" resource: a short clip of PNG frames. Little-endian:
//
//   "RZ4A"  u16 version (1)  u16 width  u16 height  u16 frame interval in ms  u16 frame count
//   per frame: u32 byte length, then that many bytes of PNG
//
// The data ends exactly after the last frame.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr std::uint16_t kAnimationClipFormatVersion = 1;

struct AnimationClip
{
    int width = 0;
    int height = 0;
    int frameIntervalMs = 0;
    std::vector<std::span<const unsigned char>> frames; // PNG data, pointing into the resource
};

// Frames are PNG files; the clip describes their common size and pace.
std::vector<unsigned char> SerializeAnimationClip(int width, int height, int frameIntervalMs,
                                                  const std::vector<std::vector<unsigned char>>& pngFrames);

// Nothing for truncated data, trailing bytes, a wrong magic or version, or a clip without frames.
std::optional<AnimationClip> ParseAnimationClip(std::span<const unsigned char> data);
