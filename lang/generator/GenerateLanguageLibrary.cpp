// Build-time generator: writes the resource source of one language library.
//   rz4_langgen <language code> <output.cpp>
#include "frame/ResourceIds.h"
#include "lang/DialogLayouts.h"
#include "lang/generator/ResourceArt.h"
#include "lang/generator/ResourceSourceWriter.h"
#include "platform/res/AnimationClip.h"
#include "platform/res/DialogTemplateFormat.h"
#include "platform/res/Utf8.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string_view>

namespace
{

// The languages by the codes of the language table.
const LanguageTexts* TextsFor(std::string_view code)
{
    // Each entry holds the function, not its result, so the table can be constexpr and only the
    // requested language's texts are ever built.
    struct Language
    {
        std::string_view code;
        const LanguageTexts& (*texts)();
    };
    static constexpr Language kLanguages[] = {
        {"en", EnglishTexts},
        {"ja", JapaneseTexts},
        {"zh_CN", ChineseSimplifiedTexts},
        {"zh_TW", ChineseTraditionalTexts},
        {"ko", KoreanTexts},
        {"es", SpanishTexts},
        {"it", ItalianTexts},
        {"de", GermanTexts},
        {"fr", FrenchTexts},
        {"th", ThaiTexts},
    };
    for (const Language& language : kLanguages)
    {
        // The match is exact and case-sensitive: "zh_cn" or "EN" finds nothing, and main prints
        // the usage line.
        if (language.code == code)
            return &language.texts();
    }
    return nullptr;
}

std::vector<unsigned char> Utf8Bytes(const std::wstring& text)
{
    const std::string utf8 = WideToUtf8(text);
    // The bytes carry no terminating zero; an empty text gives an empty vector, which Add rejects
    // with an exception.
    return {utf8.begin(), utf8.end()};
}

ResourceSourceWriter CollectResources(const LanguageTexts& texts)
{
    ResourceSourceWriter source;
    // Entries keep the order of the Add calls: the six dialogs in id order, then the strings in
    // list order, then the bitmap, the icon and the clip.
    for (const auto& [id, dialog] : BuildDialogTemplates(texts))
        source.Add("DIALOG", static_cast<std::uint32_t>(id), SerializeDialogTemplate(dialog));
    for (const auto& [id, text] : texts.strings)
        source.Add("STRING", id, Utf8Bytes(text));
    source.Add("BITMAP", IDB_STEP_IMAGES, DrawStepBitmap());
    source.Add("ICON", IDI_FRAME_ICON, DrawRefreshIcon());
    source.Add(
        "AVI", IDR_ANIMATION,
        SerializeAnimationClip(kClipWidth, kClipHeight, kClipFrameIntervalMs, DrawConnectionClipFrames()));
    return source;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || TextsFor(argv[1]) == nullptr)
    {
        std::fprintf(stderr, "usage: rz4_langgen <en|ja|zh_CN|zh_TW|ko|es|it|de|fr|th> <output.cpp>\n");
        return 2;
    }
    try
    {
        // The source is rendered completely before the output is opened, so a failure while
        // drawing or serialising throws before the file is truncated.
        const std::string text = CollectResources(*TextsFor(argv[1])).Render();
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << text;
        // A failed open sets failbit, and then the write and the flush fail too, so this one test
        // catches both a path that cannot be opened and a failed write.
        if (!out.flush())
        {
            std::fprintf(stderr, "rz4_langgen: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "rz4_langgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
