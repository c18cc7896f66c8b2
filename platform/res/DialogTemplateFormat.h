#pragma once
// The binary form of a "DIALOG" resource. Little-endian throughout:
//
//   "RZ4D"  u16 version (1)
//   u32 style   i16 x, y, cx, cy   u16 font point size   str caption   str font name
//   u16 control count, then per control:
//     str class name   i32 id   str text   i16 x, y, cx, cy   u32 style
//
// where str is a u16 byte length followed by that many bytes of UTF-8. The data ends exactly
// after the last control.
#include "platform/res/DialogTemplate.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr std::uint16_t kDialogTemplateFormatVersion = 1;

// Throws std::out_of_range or std::length_error for a coordinate or text that the format
// cannot hold (a build-time generator writes templates; a bad one must stop the build).
std::vector<unsigned char> SerializeDialogTemplate(const DialogTemplate& dialog);

// Nothing for data that is truncated, has trailing bytes or a wrong magic or version; never
// reads outside `data`.
std::optional<DialogTemplate> ParseDialogTemplate(std::span<const unsigned char> data);
