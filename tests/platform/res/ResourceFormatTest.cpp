/*
 * Tests the byte formats of dialog templates and animation clips: a serializer writes each one,
 * and a parser reads it back, returning an empty optional on bad data. A sample template is
 * written and parsed to check that every field survives. Every shorter prefix and any trailing
 * byte are refused. Single bytes are corrupted at known offsets and at random, and random data is
 * fed to the parser. Clips are checked for round trip, for frames that point into the parsed
 * buffer, and for refusal of truncated, padded, empty and oversized data.
 */
#include "platform/res/AnimationClip.h"
#include "platform/res/DialogTemplateFormat.h"
#include "platform/res/Utf8.h"

#include <gtest/gtest.h>
#include <random>

namespace
{

// Covers a caption with characters outside ASCII, which take three bytes each in UTF-8. It also
// has negative coordinates, the signed 16-bit extremes -32768 and 32767, an empty text and three
// control classes.
DialogTemplate SampleTemplate()
{
    DialogTemplate dialog;
    dialog.caption = L"CPUユニット Version-up";
    dialog.fontName = L"DejaVu Sans";
    dialog.fontPointSize = 9;
    dialog.x = -3;
    dialog.y = 4;
    dialog.cx = 380;
    dialog.cy = 220;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
    dialog.controls = {
        {kClassButton, 8017, L"Option", 10, 48, 280, 10,
         WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON},
        {kClassStatic, IDC_STATIC, L"", 0, 0, 1, 1, WS_CHILD},
        {kClassProgress, 8028, L"", -32768, 32767, 0, 10, WS_CHILD | PBS_SMOOTH},
    };
    return dialog;
}

// Compares field by field and reports each mismatch. The ASSERT on the control count ends only
// this helper, so controls are indexed only when both lists are the same size.
void ExpectSameTemplate(const DialogTemplate& a, const DialogTemplate& b)
{
    EXPECT_EQ(a.caption, b.caption);
    EXPECT_EQ(a.fontName, b.fontName);
    EXPECT_EQ(a.fontPointSize, b.fontPointSize);
    EXPECT_EQ(std::tie(a.x, a.y, a.cx, a.cy, a.style), std::tie(b.x, b.y, b.cx, b.cy, b.style));
    ASSERT_EQ(a.controls.size(), b.controls.size());
    for (std::size_t i = 0; i < a.controls.size(); ++i)
    {
        const auto& ca = a.controls[i];
        const auto& cb = b.controls[i];
        EXPECT_EQ(std::tie(ca.className, ca.id, ca.text, ca.x, ca.y, ca.cx, ca.cy, ca.style),
                  std::tie(cb.className, cb.id, cb.text, cb.x, cb.y, cb.cx, cb.cy, cb.style))
            << "control " << i;
    }
}

// The same comparison as a bool, without failure messages, for tests where a mismatch is the
// expected outcome.
bool SameTemplate(const DialogTemplate& a, const DialogTemplate& b)
{
    const auto controlFields = [](const DialogControlTemplate& c)
    { return std::tie(c.className, c.id, c.text, c.x, c.y, c.cx, c.cy, c.style); };
    return std::tie(a.caption, a.fontName, a.fontPointSize, a.x, a.y, a.cx, a.cy, a.style) ==
               std::tie(b.caption, b.fontName, b.fontPointSize, b.x, b.y, b.cx, b.cy, b.style) &&
           std::equal(a.controls.begin(), a.controls.end(), b.controls.begin(), b.controls.end(),
                      [&](const DialogControlTemplate& ca, const DialogControlTemplate& cb)
                      { return controlFields(ca) == controlFields(cb); });
}

TEST(DialogTemplateFormatTest, RoundTripsEveryField)
{
    const DialogTemplate original = SampleTemplate();
    // The serialized bytes are parsed straight back, and has_value must hold before the fields are
    // compared.
    const auto parsed = ParseDialogTemplate(SerializeDialogTemplate(original));
    ASSERT_TRUE(parsed.has_value());
    ExpectSameTemplate(*parsed, original);
}

TEST(DialogTemplateFormatTest, RejectsEveryTruncationAndTrailingBytes)
{
    auto bytes = SerializeDialogTemplate(SampleTemplate());
    // Every prefix, from 0 bytes to one byte short, must fail, so the parser never reads past a
    // length and never accepts a partial template.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(ParseDialogTemplate(std::span(bytes.data(), length)).has_value()) << length;
    // One extra byte must also fail, because the parser requires the input to end exactly where
    // the template ends.
    bytes.push_back(0);
    EXPECT_FALSE(ParseDialogTemplate(bytes).has_value());
}

TEST(DialogTemplateFormatTest, RejectsWrongMagicVersionAndCounts)
{
    const auto valid = SerializeDialogTemplate(SampleTemplate());
    struct Corruption
    {
        std::size_t offset;
        unsigned char value;
    };
    // Magic, version, the caption's length, the control count's high byte.
    const DialogTemplate sample = SampleTemplate();
    // After 20 fixed bytes come the caption and the font, each as a 2-byte length followed by
    // UTF-8 bytes. The caption is 26 bytes and the font 11, so the offset is 20 + 28 + 13 = 61.
    const std::size_t controlCountOffset = 4 + 2 + 4 + 8 + 2 + (2 + WideToUtf8(sample.caption).size()) +
                                           (2 + WideToUtf8(sample.fontName).size());
    // The control count's low byte comes first and holds 3, the number of controls in the sample.
    ASSERT_EQ(valid[controlCountOffset], 3);
    // Byte 20 is the first byte of the caption's length, and 0xFF makes that length run past the
    // data. Setting the count to 2 leaves a whole control's bytes trailing, and 0xFF in the
    // count's high byte asks for far more controls than follow.
    for (const Corruption c : {Corruption{0, 'X'}, Corruption{4, 2}, Corruption{20, 0xFF},
                               Corruption{controlCountOffset + 1, 0xFF}, Corruption{controlCountOffset, 2}})
    {
        auto bytes = valid;
        bytes[c.offset] = c.value;
        EXPECT_FALSE(ParseDialogTemplate(bytes).has_value()) << c.offset;
    }
}

// Whatever the parser accepts is a template the format can hold: written out again, it reads back
// the same. Bytes without the format's header are never accepted.
TEST(DialogTemplateFormatTest, AcceptsFromArbitraryBytesOnlyTemplatesThatWriteBackTheSame)
{
    // A fixed seed makes every run feed the same bytes, so any failure repeats.
    std::mt19937 random(4711);
    const auto valid = SerializeDialogTemplate(SampleTemplate());
    for (int round = 0; round < 2000; ++round)
    {
        // Lengths run from 0 to 299 bytes.
        std::vector<unsigned char> bytes(random() % 300);
        for (auto& b : bytes)
            b = static_cast<unsigned char>(random());
        // Even rounds long enough to hold the 6 header bytes get a copy of them.
        const bool withHeader = round % 2 == 0 && bytes.size() >= 6;
        if (withHeader) // the valid magic and version, so that the parser gets past them
            std::copy_n(valid.begin(), 6, bytes.begin());
        const auto parsed = ParseDialogTemplate(bytes);
        // Random bytes without the copied header are expected to fail.
        if (!withHeader)
        {
            EXPECT_FALSE(parsed.has_value()) << "round " << round;
            continue;
        }
        // Random data being refused is fine; only accepted data is checked further.
        if (!parsed)
            continue;
        // Writing out what was parsed and reading it again must give the same template.
        const auto again = ParseDialogTemplate(SerializeDialogTemplate(*parsed));
        ASSERT_TRUE(again.has_value()) << "round " << round;
        ExpectSameTemplate(*again, *parsed);
    }
}

// A changed byte anywhere in a template is noticed: the data is rejected or reads as another
// template, never as the original one.
TEST(DialogTemplateFormatTest, EveryChangedByteIsRejectedOrReadsAsAnotherTemplate)
{
    std::mt19937 random(4711);
    const DialogTemplate original = SampleTemplate();
    const auto valid = SerializeDialogTemplate(original);
    for (std::size_t i = 0; i < valid.size(); ++i)
    {
        auto bytes = valid;
        // XOR with a value from 1 to 255 always changes the byte.
        bytes[i] ^= static_cast<unsigned char>(1 + random() % 255);
        const auto parsed = ParseDialogTemplate(bytes);
        // A changed byte may still parse, but never to a template equal to the original.
        EXPECT_FALSE(parsed && SameTemplate(*parsed, original)) << "byte " << i;
    }
}

TEST(DialogTemplateFormatTest, SerializerRefusesWhatTheFormatCannotHold)
{
    DialogTemplate tooWide = SampleTemplate();
    // A width of 40000 is beyond signed 16 bits and is refused with out_of_range.
    tooWide.controls[0].cx = 40000;
    EXPECT_THROW(SerializeDialogTemplate(tooWide), std::out_of_range);
    DialogTemplate tooLong = SampleTemplate();
    // 70000 characters of 'x' make 70000 UTF-8 bytes, more than a 2-byte length can hold, so
    // serializing throws length_error.
    tooLong.caption.assign(70000, L'x');
    EXPECT_THROW(SerializeDialogTemplate(tooLong), std::length_error);
}

TEST(AnimationClipFormatTest, RoundTripsAndPointsIntoTheData)
{
    const std::vector<std::vector<unsigned char>> frames = {{1, 2, 3}, {4}, {5, 6}};
    // Width 120, height 48 and a frame interval of 150 ms, with three frames of 3, 1 and 2 bytes.
    const auto bytes = SerializeAnimationClip(120, 48, 150, frames);
    const auto clip = ParseAnimationClip(bytes);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(std::tie(clip->width, clip->height, clip->frameIntervalMs), std::make_tuple(120, 48, 150));
    ASSERT_EQ(clip->frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        EXPECT_TRUE(
            std::equal(clip->frames[i].begin(), clip->frames[i].end(), frames[i].begin(), frames[i].end()));
        // Each frame lies inside the serialized buffer, so the parser hands out views into it
        // rather than copies, and bytes must outlive clip.
        EXPECT_GE(clip->frames[i].data(), bytes.data());
        EXPECT_LE(clip->frames[i].data() + clip->frames[i].size(), bytes.data() + bytes.size());
    }
}

TEST(AnimationClipFormatTest, RejectsTruncationTrailingBytesAndEmptyClips)
{
    auto bytes = SerializeAnimationClip(16, 16, 100, {{1, 2, 3}, {4, 5}});
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(ParseAnimationClip(std::span(bytes.data(), length)).has_value()) << length;
    bytes.push_back(0);
    EXPECT_FALSE(ParseAnimationClip(bytes).has_value());
    // A clip with no frames serializes, but parsing refuses it.
    EXPECT_FALSE(ParseAnimationClip(SerializeAnimationClip(16, 16, 100, {})).has_value());

    auto hugeFrame = SerializeAnimationClip(16, 16, 100, {{1}});
    // The frame length occupies bytes 14 to 17, with its high byte at 17; 0xFF there asks for far
    // more bytes than the buffer holds.
    hugeFrame[14 + 3] = 0xFF; // the frame length's high byte
    EXPECT_FALSE(ParseAnimationClip(hugeFrame).has_value());
}

} // namespace
