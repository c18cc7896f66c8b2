// What the tool asks of a language library, checked on the built libraries themselves.
#include "platform/res/AnimationClip.h"
#include "platform/res/DialogResource.h"
#include "platform/res/DialogTemplateFormat.h"
#include "platform/res/Module.h"
#include "platform/res/StringResource.h"
#include "platform/res/Utf8.h"
#include "tests/support/ModuleResources.h"

#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace
{

const wchar_t* const kEnglishPath = L"" RZ4_LANG_EN_PATH;
const wchar_t* const kJapanesePath = L"" RZ4_LANG_JA_PATH;

enum class Kind
{
    Text,
    Picture,
    PushButton,
    CheckBox,
    Radio,
    Link,
    ComboBox,
    ProgressBar,
    Animation,
};

Kind KindOf(const DialogControlTemplate& control)
{
    const std::wstring& cls = control.className;
    if (cls == kClassButton)
    {
        switch (control.style & BS_TYPEMASK)
        {
        case BS_AUTOCHECKBOX:
            return Kind::CheckBox;
        case BS_AUTORADIOBUTTON:
            return Kind::Radio;
        default:
            return Kind::PushButton;
        }
    }
    if (cls == kClassStatic)
        return (control.style & SS_TYPEMASK) == SS_BITMAP ? Kind::Picture : Kind::Text;
    if (cls == kClassLink)
        return Kind::Link;
    if (cls == kClassComboBox)
        return Kind::ComboBox;
    if (cls == kClassProgress)
        return Kind::ProgressBar;
    if (cls == kClassAnimate)
        return Kind::Animation;
    ADD_FAILURE() << "unknown control class " << WideToUtf8(cls);
    return Kind::Text;
}

// Every control id that the tool addresses, with the kind the tool treats it as.
const std::map<int, std::map<int, Kind>> kExpectedTemplates = {
    {8500,
     {{8000, Kind::Text},
      {8001, Kind::Text},
      {8002, Kind::Text},
      {8003, Kind::Text},
      {8004, Kind::Text},
      {8005, Kind::Text},
      {8006, Kind::Text},
      {8007, Kind::Text},
      {8008, Kind::Text},
      {8009, Kind::Text},
      {8010, Kind::PushButton},
      {8011, Kind::PushButton},
      {8012, Kind::PushButton},
      {8029, Kind::Picture},
      {8030, Kind::Picture},
      {8031, Kind::Picture},
      {8032, Kind::Picture},
      {1, Kind::PushButton},
      {2, Kind::PushButton}}},
    {8501,
     {{8013, Kind::Text},
      {8014, Kind::Link},
      {8033, Kind::Link},
      {8036, Kind::Link},
      {8038, Kind::Text},
      {8040, Kind::CheckBox}}},
    {8502,
     {{8015, Kind::ComboBox},
      {8016, Kind::PushButton},
      {8017, Kind::Radio},
      {8018, Kind::Radio},
      {8019, Kind::Text},
      {8020, Kind::Animation},
      {8021, Kind::Text},
      {8022, Kind::Text},
      {8023, Kind::Text},
      {8024, Kind::ProgressBar}}},
    {8503, {{8020, Kind::Animation}, {8025, Kind::CheckBox}}},
    {8504,
     {{8026, Kind::Text},
      {8027, Kind::Text},
      {8028, Kind::ProgressBar},
      {8037, Kind::Text},
      {8039, Kind::Text}}},
    {8505, {{8026, Kind::Text}, {8039, Kind::Text}}},
};

// Controls that a page shows only later (progress mode, a running version-up).
const std::set<std::pair<int, int>> kInitiallyHidden = {{8502, 8023}, {8502, 8024}, {8504, 8028}};

// Number of "%s" in each string; strings not listed take no argument.
const std::map<unsigned, int> kFormatArguments = {{20004, 1}, {20005, 2}, {20018, 3}, {25027, 1}};

std::vector<unsigned> ExpectedStringIds()
{
    std::vector<unsigned> ids;
    for (unsigned id = 20001; id <= 20018; ++id)
        ids.push_back(id);
    for (unsigned id = 25000; id <= 25027; ++id)
        ids.push_back(id);
    return ids;
}

DialogTemplate ModuleTemplate(HMODULE module, int id)
{
    auto parsed = ParseDialogTemplate(ModuleResourceBytes(module, static_cast<unsigned>(id), RT_DIALOG));
    if (!parsed)
    {
        ADD_FAILURE() << "template " << id << " missing or malformed";
        return {};
    }
    return *parsed;
}

std::vector<const DialogControlTemplate*> ControlsWithId(const DialogTemplate& dialog, int id)
{
    std::vector<const DialogControlTemplate*> found;
    for (const auto& control : dialog.controls)
    {
        if (control.id == id)
            found.push_back(&control);
    }
    return found;
}

QImage DecodePng(std::span<const unsigned char> png)
{
    return QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
}

int CountMarkers(const std::wstring& text, int& foreignMarkers)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != L'%')
            continue;
        if (i + 1 < text.size() && text[i + 1] == L's')
            ++count;
        else
            ++foreignMarkers;
        ++i;
    }
    return count;
}

struct Library
{
    const char* name;
    const wchar_t* path;
};

void PrintTo(const Library& library, std::ostream* out)
{
    *out << library.name;
}

class LanguageLibraryTest : public ::testing::TestWithParam<Library>
{
  protected:
    void SetUp() override
    {
        module_ = LoadLibraryW(GetParam().path);
        ASSERT_NE(module_, nullptr) << WideToUtf8(GetParam().path);
    }
    HMODULE module_ = nullptr;
};

TEST_P(LanguageLibraryTest, TemplatesHoldEveryControlWithItsKind)
{
    for (const auto& [templateId, expectedControls] : kExpectedTemplates)
    {
        const DialogTemplate dialog = ModuleTemplate(module_, templateId);
        const bool isFrame = templateId == 8500;
        EXPECT_EQ((dialog.style & (WS_POPUP | WS_CAPTION | WS_SYSMENU)) != 0, isFrame) << templateId;
        EXPECT_EQ((dialog.style & WS_CHILD) != 0, !isFrame) << templateId;
        EXPECT_EQ(dialog.caption.empty(), !isFrame) << templateId;
        for (const auto& [controlId, kind] : expectedControls)
        {
            const auto matching = ControlsWithId(dialog, controlId);
            ASSERT_EQ(matching.size(), 1u) << templateId << "/" << controlId;
            EXPECT_EQ(KindOf(*matching[0]), kind) << templateId << "/" << controlId;
            const bool hidden = kInitiallyHidden.count({templateId, controlId}) != 0;
            EXPECT_EQ((matching[0]->style & WS_VISIBLE) == 0, hidden) << templateId << "/" << controlId;
        }
    }
}

// Once a library is loaded, the tool finds its resources by id alone, through the chain.
TEST_P(LanguageLibraryTest, ChainLookUpsFindTheLoadedResources)
{
    for (const auto& [templateId, expected] : kExpectedTemplates)
    {
        const auto dialog = LoadDialogTemplate(static_cast<std::uint32_t>(templateId));
        ASSERT_TRUE(dialog.has_value()) << templateId;
        EXPECT_GE(dialog->controls.size(), expected.size()) << templateId;
    }
    EXPECT_FALSE(LoadDialogTemplate(8506).has_value());
    EXPECT_FALSE(LoadStringW(20003).empty());
    EXPECT_FALSE(FindChainResource(8102, "AVI").empty());
}

TEST_P(LanguageLibraryTest, RadioButtonsFormOneGroupStartingAtTheFirst)
{
    const DialogTemplate page = ModuleTemplate(module_, 8502);
    const auto first =
        std::find_if(page.controls.begin(), page.controls.end(), [](const auto& c) { return c.id == 8017; });
    ASSERT_NE(first, page.controls.end());
    ASSERT_GE(page.controls.end() - first, 3);
    const auto& second = *(first + 1);
    const auto& after = *(first + 2);
    EXPECT_NE(first->style & WS_GROUP, 0u);
    EXPECT_EQ(second.id, 8018);
    EXPECT_EQ(second.style & WS_GROUP, 0u);
    EXPECT_NE(after.style & WS_GROUP, 0u); // ends the group
}

TEST_P(LanguageLibraryTest, EveryStringIsThereWithItsArguments)
{
    for (const unsigned id : ExpectedStringIds())
    {
        const std::wstring text = ModuleString(module_, id);
        EXPECT_FALSE(text.empty()) << id;
        int foreign = 0;
        const auto expected = kFormatArguments.find(id);
        EXPECT_EQ(CountMarkers(text, foreign), expected == kFormatArguments.end() ? 0 : expected->second)
            << id;
        EXPECT_EQ(foreign, 0) << id;
    }
}

TEST_P(LanguageLibraryTest, FormatArgumentsLandInTheirOrder)
{
    for (const auto& [id, count] : kFormatArguments)
    {
        std::vector<std::wstring> args;
        for (int i = 0; i < count; ++i)
            args.push_back(L"<arg" + std::to_wstring(i) + L">");
        const std::wstring text = FormatResourceString(ModuleString(module_, id), args);
        std::size_t last = 0;
        for (const auto& arg : args)
        {
            const std::size_t at = text.find(arg);
            ASSERT_NE(at, std::wstring::npos) << id;
            EXPECT_GE(at, last) << id;
            last = at;
        }
    }
}

TEST_P(LanguageLibraryTest, ImagesAreSixteenPixelsHighWithWhiteBackground)
{
    struct Image
    {
        unsigned id;
        LPCWSTR type;
        bool strip;
    };
    for (const Image image : {Image{8105, RT_BITMAP, true}, Image{8103, RT_ICON, false}})
    {
        const QImage decoded = DecodePng(ModuleResourceBytes(module_, image.id, image.type));
        ASSERT_FALSE(decoded.isNull()) << image.id;
        EXPECT_EQ(decoded.height(), 16) << image.id;
        EXPECT_EQ(decoded.width() % 16, 0) << image.id;
        if (!image.strip)
        {
            EXPECT_EQ(decoded.width(), 16);
        }
        for (int left = 0; left < decoded.width(); left += 16)
        {
            EXPECT_EQ(decoded.pixel(left, 15), qRgb(255, 255, 255)) << image.id;
            bool drawn = false;
            for (int y = 0; y < 16 && !drawn; ++y)
                for (int x = left; x < left + 16 && !drawn; ++x)
                    drawn = decoded.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_TRUE(drawn) << image.id << " image at " << left;
        }
    }
}

TEST_P(LanguageLibraryTest, ClipIsASequenceOfFramesOfItsSize)
{
    const auto clip = ParseAnimationClip(ModuleResourceBytes(module_, 8102, L"AVI"));
    ASSERT_TRUE(clip.has_value());
    EXPECT_GT(clip->frames.size(), 1u);
    EXPECT_GT(clip->frameIntervalMs, 0);
    QImage previous;
    for (const auto& frame : clip->frames)
    {
        const QImage decoded = DecodePng(frame);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.size(), QSize(clip->width, clip->height));
        EXPECT_NE(decoded, previous); // every frame moves
        previous = decoded;
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, LanguageLibraryTest,
                         ::testing::Values(Library{"English", kEnglishPath},
                                           Library{"Japanese", kJapanesePath}),
                         [](const auto& info) { return std::string(info.param.name); });

std::set<std::pair<std::string, std::uint32_t>> ResourceKeys(HMODULE module)
{
    std::set<std::pair<std::string, std::uint32_t>> keys;
    for (const Rz4Resource& r : ModuleResources(module))
        keys.insert({r.type, r.id});
    return keys;
}

TEST(LanguageLibrariesTest, JapaneseHasTheSameResourcesAndLayoutsInJapanese)
{
    const HMODULE english = LoadLibraryW(kEnglishPath);
    const HMODULE japanese = LoadLibraryW(kJapanesePath);
    ASSERT_NE(english, nullptr);
    ASSERT_NE(japanese, nullptr);
    ASSERT_NE(english, japanese);
    EXPECT_EQ(ResourceKeys(english), ResourceKeys(japanese));

    const auto isJapanese = [](const std::wstring& text)
    {
        return std::any_of(text.begin(), text.end(),
                           [](wchar_t c)
                           {
                               return (c >= 0x3040 && c <= 0x30FF) ||
                                      (c >= 0x4E00 && c <= 0x9FFF); // kana, kanji
                           });
    };
    for (const auto& [templateId, expected] : kExpectedTemplates)
    {
        const DialogTemplate en = ModuleTemplate(english, templateId);
        const DialogTemplate ja = ModuleTemplate(japanese, templateId);
        EXPECT_EQ(std::tie(en.x, en.y, en.cx, en.cy, en.style), std::tie(ja.x, ja.y, ja.cx, ja.cy, ja.style));
        ASSERT_EQ(en.controls.size(), ja.controls.size()) << templateId;
        for (std::size_t i = 0; i < en.controls.size(); ++i)
        {
            const auto& e = en.controls[i];
            const auto& j = ja.controls[i];
            EXPECT_EQ(std::tie(e.className, e.id, e.x, e.y, e.cx, e.cy, e.style),
                      std::tie(j.className, j.id, j.x, j.y, j.cx, j.cy, j.style))
                << templateId << "/" << e.id;
            EXPECT_EQ(e.text.empty(), j.text.empty()) << templateId << "/" << e.id;
            if (!j.text.empty())
            {
                EXPECT_TRUE(isJapanese(j.text)) << templateId << "/" << e.id << " " << WideToUtf8(j.text);
            }
        }
    }
    for (const unsigned id : ExpectedStringIds())
    {
        const std::wstring ja = ModuleString(japanese, id);
        EXPECT_TRUE(isJapanese(ja)) << id << " " << WideToUtf8(ja);
        EXPECT_NE(ja, ModuleString(english, id)) << id;
    }
}

} // namespace
