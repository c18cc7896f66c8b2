/*
 * Converts a DialogTemplate to and from its byte form, field by field in the order the format
 * lists. Both directions share the rectangle and text helpers, and the parser reads strictly in
 * the writer's order. It turns the UTF-8 strings back into wide text and accepts only data that
 * ends right after the last control.
 */
#include "platform/res/DialogTemplateFormat.h"

#include "platform/res/ByteStream.h"
#include "platform/res/Utf8.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace
{

constexpr unsigned char kMagic[4] = {'R', 'Z', '4', 'D'};

// Binds four separate int fields so that ReadRect can fill them in one call; because it holds
// references, passing it by value still writes into the caller's fields.
struct Rect
{
    int& x;
    int& y;
    int& cx;
    int& cy;
};

void WriteRect(ByteWriter& out, int x, int y, int cx, int cy)
{
    out.WriteI16(x);
    out.WriteI16(y);
    out.WriteI16(cx);
    out.WriteI16(cy);
}

bool ReadRect(ByteReader& in, Rect r)
{
    return in.ReadI16(r.x) && in.ReadI16(r.y) && in.ReadI16(r.cx) && in.ReadI16(r.cy);
}

bool ReadText(ByteReader& in, std::wstring& text)
{
    std::string_view utf8;
    if (!in.ReadShortString(utf8))
        return false;
    text = Utf8ToWide(utf8);
    return true;
}

bool ReadControl(ByteReader& in, DialogControlTemplate& control)
{
    // Reads the fields in the same order the serializer writes them; && stops at the first short
    // read.
    return ReadText(in, control.className) && in.ReadI32(control.id) && ReadText(in, control.text) &&
           ReadRect(in, {control.x, control.y, control.cx, control.cy}) && in.ReadU32(control.style);
}

} // namespace

std::vector<unsigned char> SerializeDialogTemplate(const DialogTemplate& dialog)
{
    // The control count and font size are checked up front because they are cast to u16 below;
    // coordinates and texts are checked later by WriteI16 and WriteShortString, which throw as
    // well.
    if (dialog.controls.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("too many controls in a dialog template");
    if (dialog.fontPointSize < 0 || dialog.fontPointSize > std::numeric_limits<std::uint16_t>::max())
        throw std::out_of_range("font size out of range");

    ByteWriter out;
    out.WriteBytes(kMagic);
    out.WriteU16(kDialogTemplateFormatVersion);
    out.WriteU32(dialog.style);
    WriteRect(out, dialog.x, dialog.y, dialog.cx, dialog.cy);
    out.WriteU16(static_cast<std::uint16_t>(dialog.fontPointSize));
    out.WriteShortString(WideToUtf8(dialog.caption));
    out.WriteShortString(WideToUtf8(dialog.fontName));
    out.WriteU16(static_cast<std::uint16_t>(dialog.controls.size()));
    for (const auto& control : dialog.controls)
    {
        out.WriteShortString(WideToUtf8(control.className));
        out.WriteI32(control.id);
        out.WriteShortString(WideToUtf8(control.text));
        WriteRect(out, control.x, control.y, control.cx, control.cy);
        out.WriteU32(control.style);
    }
    return out.Bytes();
}

std::optional<DialogTemplate> ParseDialogTemplate(std::span<const unsigned char> data)
{
    ByteReader in(data);
    std::span<const unsigned char> magic;
    std::uint16_t version = 0;
    // The magic and version are checked before anything else is read.
    if (!in.ReadBytes(sizeof kMagic, magic) || !std::equal(magic.begin(), magic.end(), kMagic) ||
        !in.ReadU16(version) || version != kDialogTemplateFormatVersion)
        return std::nullopt;

    DialogTemplate dialog;
    std::uint16_t pointSize = 0;
    std::uint16_t controlCount = 0;
    if (!in.ReadU32(dialog.style) || !ReadRect(in, {dialog.x, dialog.y, dialog.cx, dialog.cy}) ||
        !in.ReadU16(pointSize) || !ReadText(in, dialog.caption) || !ReadText(in, dialog.fontName) ||
        !in.ReadU16(controlCount))
        return std::nullopt;
    // Any u16 fits an int, so point sizes 0..65535 round-trip exactly.
    dialog.fontPointSize = pointSize;

    // Each control takes at least 20 bytes, so a count cannot make the parser reserve much more
    // than the data itself holds.
    dialog.controls.reserve(std::min<std::size_t>(controlCount, data.size() / 20));
    for (std::uint16_t i = 0; i < controlCount; ++i)
    {
        DialogControlTemplate control;
        if (!ReadControl(in, control))
            return std::nullopt;
        dialog.controls.push_back(std::move(control));
    }
    // Bytes left after the last control reject the whole template.
    if (!in.AtEnd())
        return std::nullopt;
    return dialog;
}
