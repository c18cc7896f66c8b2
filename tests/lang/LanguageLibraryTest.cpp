// What the tool asks of a language library, checked on the built libraries themselves, all ten.
#include "frame/LanguageFiles.h"
#include "frame/ResourceIds.h"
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

// A built language library: its code in the language table and where the build put it.
struct Library
{
    // The code as the language table gives it; TestName also turns it into the instance name, such
    // as Libraries/LanguageLibraryTest.X/de.
    std::string code;
    // Built from RZ4_LANG_DIR and the table's file name; SetUp loads the library from this path.
    std::wstring path;
};

// gtest calls this to print the parameter in failure output, so a failing instance shows its
// language code and not the raw struct.
void PrintTo(const Library& library, std::ostream* out)
{
    *out << library.code;
}

// Keeps the order of kLanguageFiles. Translations() and the translated test both take the front
// entry as the English reference, so English must stay first in that table.
std::vector<Library> AllLibraries()
{
    std::vector<Library> libraries;
    for (const LanguageFile& file : kLanguageFiles)
        libraries.push_back({file.code, L"" RZ4_LANG_DIR "/" + std::wstring(file.fileName)});
    return libraries;
}

// gtest accepts only letters, digits and underscores in instance names; codes like zh_CN fit as
// they are.
std::string TestName(const ::testing::TestParamInfo<Library>& info)
{
    return info.param.code;
}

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

// Button styles are split by BS_TYPEMASK: only the auto check box and auto radio types map to
// their kinds, and every other button type counts as a push button. A static control is a Picture
// only when its SS_TYPEMASK bits equal SS_BITMAP.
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
    // A nonfatal failure; returning Text lets the caller's loop go on checking the remaining
    // controls.
    ADD_FAILURE() << "unknown control class " << WideToUtf8(cls);
    return Kind::Text;
}

// Every control id that the tool addresses, with the kind the tool treats it as.
const std::map<int, std::map<int, Kind>> kExpectedTemplates = {
    {IDD_BASE_DLG,
     {{IDC_STEP_TEXT_FIRST, Kind::Text},
      {IDC_STEP_TEXT_FIRST + 1, Kind::Text},
      {IDC_STEP_TEXT_FIRST + 2, Kind::Text},
      {IDC_STEP_TEXT_FIRST + 3, Kind::Text},
      {IDC_STEP_TEXT_LAST, Kind::Text},
      {IDC_STEP_MARKER_FIRST, Kind::Text},
      {IDC_STEP_MARKER_FIRST + 1, Kind::Text},
      {IDC_STEP_MARKER_FIRST + 2, Kind::Text},
      {IDC_STEP_MARKER_FIRST + 3, Kind::Text},
      {IDC_STEP_MARKER_LAST, Kind::Text},
      {IDC_BTN_BACK, Kind::PushButton},
      {IDC_BTN_NEXT, Kind::PushButton},
      {IDC_BTN_TOP, Kind::PushButton},
      {IDC_STEP_PICTURE_FIRST, Kind::Picture},
      {IDC_STEP_PICTURE_FIRST + 1, Kind::Picture},
      {IDC_STEP_PICTURE_FIRST + 2, Kind::Picture},
      {IDC_STEP_PICTURE_LAST, Kind::Picture},
      {IDOK, Kind::PushButton},
      {IDCANCEL, Kind::PushButton}}},
    {IDD_PRESETUP_DLG,
     {{IDC_TARGET_VER, Kind::Text},
      {IDC_LNK_MANUAL, Kind::Link},
      {IDC_LNK_ETEX, Kind::Link},
      {IDC_LNK_PR01, Kind::Link},
      {IDC_LC_TARGET_VER, Kind::Text},
      {IDC_CHK_PREPARED, Kind::CheckBox}}},
    {IDD_CONNECT_DLG,
     {{IDC_CMB_PORT, Kind::ComboBox},
      {IDC_BTN_REFRESH, Kind::PushButton},
      {IDC_RDO_OPTION1, Kind::Radio},
      {IDC_RDO_OPTION2, Kind::Radio},
      {IDC_STC_GUIDE1, Kind::Text},
      {IDC_ANIMATION, Kind::Animation},
      {IDC_STC_GUIDE2, Kind::Text},
      {IDC_STC_GUIDE3, Kind::Text},
      {IDC_STC_CONNECTING, Kind::Text},
      {IDC_PRG_CONNECT, Kind::ProgressBar}}},
    {IDD_MODECHK_DLG, {{IDC_ANIMATION, Kind::Animation}, {IDC_CHK_MODE_CONFIRM, Kind::CheckBox}}},
    {IDD_VERUP_DLG,
     {{IDC_VERSION, Kind::Text},
      {IDC_STATUS, Kind::Text},
      {IDC_PRG_VERUP, Kind::ProgressBar},
      {IDC_NOTICE, Kind::Text},
      {IDC_SERIES_NAME, Kind::Text}}},
    {IDD_FINISH_DLG, {{IDC_VERSION, Kind::Text}, {IDC_SERIES_NAME, Kind::Text}}},
};

// Controls that a page shows only later (progress mode, a running version-up).
const std::set<std::pair<int, int>> kInitiallyHidden = {{IDD_CONNECT_DLG, IDC_STC_CONNECTING},
                                                        {IDD_CONNECT_DLG, IDC_PRG_CONNECT},
                                                        {IDD_VERUP_DLG, IDC_PRG_VERUP}};

// Reads straight from `module`, not through the chain. When the template is absent or fails to
// parse, it records a failure and returns an empty template, so later checks fail on missing
// controls instead of dereferencing an empty optional.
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

// Returns every match so the caller can require exactly one. The pointers point into
// `dialog.controls` and are valid only while that template lives unchanged.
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

// The format is named explicitly, so bytes that are not a PNG give a null QImage, which the
// callers assert against.
QImage DecodePng(std::span<const unsigned char> png)
{
    return QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
}

// Counts "%s" pairs. Any other '%' adds to `foreignMarkers`, and the character after each '%' is
// skipped. Example: "%s of %d%%" returns 1 and adds 2. "%%s" returns 0 and adds 1. A trailing '%'
// adds 1. The out count is only added to, so the caller must start it at zero.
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

class LanguageLibraryTest : public ::testing::TestWithParam<Library>
{
  protected:
    void SetUp() override
    {
        // SetUp runs before each test, so every test starts with its parameter's library loaded; a
        // failing ASSERT here ends the test before its body runs.
        module_ = LoadLibraryW(GetParam().path.c_str());
        ASSERT_NE(module_, nullptr) << WideToUtf8(GetParam().path);
    }
    HMODULE module_ = nullptr;
};

TEST_P(LanguageLibraryTest, TemplatesHoldEveryControlWithItsKind)
{
    for (const auto& [templateId, expectedControls] : kExpectedTemplates)
    {
        const DialogTemplate dialog = ModuleTemplate(module_, templateId);
        const bool isFrame = templateId == IDD_BASE_DLG;
        // The frame needs at least one of popup, caption or system menu and must not be a child
        // window; each page has none of the three, is a child and has an empty caption.
        EXPECT_EQ((dialog.style & (WS_POPUP | WS_CAPTION | WS_SYSMENU)) != 0, isFrame) << templateId;
        EXPECT_EQ((dialog.style & WS_CHILD) != 0, !isFrame) << templateId;
        EXPECT_EQ(dialog.caption.empty(), !isFrame) << templateId;
        for (const auto& [controlId, kind] : expectedControls)
        {
            const auto matching = ControlsWithId(dialog, controlId);
            // Absent or duplicated ids stop this template's checks here, before matching[0] is
            // dereferenced.
            ASSERT_EQ(matching.size(), 1u) << templateId << "/" << controlId;
            EXPECT_EQ(KindOf(*matching[0]), kind) << templateId << "/" << controlId;
            const bool hidden = kInitiallyHidden.count({templateId, controlId}) != 0;
            // Controls listed in kInitiallyHidden must lack WS_VISIBLE; every other listed control
            // must have it.
            EXPECT_EQ((matching[0]->style & WS_VISIBLE) == 0, hidden) << templateId << "/" << controlId;
        }
    }
}

// Once a library is loaded, the tool finds its resources by id alone, through the chain.
TEST_P(LanguageLibraryTest, ChainLookUpsFindTheLoadedResources)
{
    for (const auto& [templateId, expected] : kExpectedTemplates)
    {
        // Looks up by id alone through the chain, not through `module_`. A template may hold more
        // controls than the table lists, hence GE rather than EQ.
        const auto dialog = LoadDialogTemplate(static_cast<std::uint32_t>(templateId));
        ASSERT_TRUE(dialog.has_value()) << templateId;
        EXPECT_GE(dialog->controls.size(), expected.size()) << templateId;
    }
    // An id that no template in the chain may answer, so the chain lookup must report absence
    // instead of some other template.
    EXPECT_FALSE(LoadDialogTemplate(8506).has_value());
    EXPECT_FALSE(LoadStringW(20003).empty());
    EXPECT_FALSE(FindChainResource(8102, "AVI").empty());
}

TEST_P(LanguageLibraryTest, RadioButtonsFormOneGroupStartingAtTheFirst)
{
    const DialogTemplate page = ModuleTemplate(module_, 8502);
    // The radio group is checked in template order, because the dialog manager groups controls
    // from one WS_GROUP control up to the next.
    const auto first =
        std::find_if(page.controls.begin(), page.controls.end(), [](const auto& c) { return c.id == 8017; });
    ASSERT_NE(first, page.controls.end());
    // Makes sure first+1 and first+2 exist before they are dereferenced below.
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
    // Each entry pairs a string id with the number of "%s" arguments the tool passes to it.
    for (const auto [id, arguments] : kStringResourceIds)
    {
        const std::wstring text = ModuleString(module_, id);
        EXPECT_FALSE(text.empty()) << id;
        int foreign = 0;
        EXPECT_EQ(CountMarkers(text, foreign), arguments) << id;
        EXPECT_EQ(foreign, 0) << id;
    }
}

TEST_P(LanguageLibraryTest, FormatArgumentsLandInTheirOrder)
{
    // Strings without arguments are skipped; the others are formatted with distinct markers
    // "<arg0>", "<arg1>" and so on.
    for (const auto [id, count] : kStringResourceIds)
    {
        if (count == 0)
            continue;
        std::vector<std::wstring> args;
        for (int i = 0; i < count; ++i)
            args.push_back(L"<arg" + std::to_wstring(i) + L">");
        const std::wstring text = FormatResourceString(ModuleString(module_, id), args);
        std::size_t last = 0;
        for (const auto& arg : args)
        {
            const std::size_t at = text.find(arg);
            ASSERT_NE(at, std::wstring::npos) << id;
            // Each marker must be found at or after the one before it. With two arguments,
            // "<arg1>" before "<arg0>" fails, because it shows the arguments landing out of order.
            EXPECT_GE(at, last) << id;
            last = at;
        }
    }
}

TEST_P(LanguageLibraryTest, ImagesAreSixteenPixelsHighWithWhiteBackground)
{
    // `strip` marks a row of 16-pixel cells; any other image must be exactly one 16x16 cell.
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
        // Walks cell by cell: a width of 48 gives cells at x = 0, 16 and 32. The width check above
        // makes sure no partial cell is left over.
        for (int left = 0; left < decoded.width(); left += 16)
        {
            // qRgb is opaque, so a transparent bottom-left pixel fails as surely as a coloured
            // one.
            EXPECT_EQ(decoded.pixel(left, 15), qRgb(255, 255, 255)) << image.id;
            bool drawn = false;
            // Stops at the first non-white pixel. A cell that is white throughout fails as empty.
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
        // `previous` starts as a null QImage, which differs from any decoded frame, so the first
        // frame always passes; each later frame must differ from the one before it.
        EXPECT_NE(decoded, previous); // every frame moves
        previous = decoded;
    }
}

// AllLibraries() runs when the instances are registered, before any test; if the table is empty,
// no instance is made.
INSTANTIATE_TEST_SUITE_P(Libraries, LanguageLibraryTest, ::testing::ValuesIn(AllLibraries()), TestName);

// A set of (type, id) pairs, so order and duplicates drop out and the resource contents are not
// compared.
std::set<std::pair<std::string, std::uint32_t>> ResourceKeys(HMODULE module)
{
    std::set<std::pair<std::string, std::uint32_t>> keys;
    for (const Rz4Resource& r : ModuleResources(module))
        keys.insert({r.type, r.id});
    return keys;
}

// Whether `text` is written in the language of `code`: a letter of its script for the languages
// that have one of their own; for the others, anything but the English text, unless it is a single
// word that the language shares with English (such as "Confirmation").
bool InLanguage(const std::string& code, const std::wstring& text, const std::wstring& english)
{
    // Inclusive range test over the text's characters.
    const auto has = [&text](wchar_t first, wchar_t last)
    { return std::any_of(text.begin(), text.end(), [=](wchar_t c) { return c >= first && c <= last; }); };
    if (code == "ja")
        return has(0x3040, 0x30FF) || has(0x4E00, 0x9FFF); // kana, kanji
    if (code == "zh_CN" || code == "zh_TW")
        return has(0x4E00, 0x9FFF);
    if (code == "ko")
        return has(0xAC00, 0xD7A3); // Hangul syllables
    if (code == "th")
        return has(0x0E01, 0x0E5B);
    // The text passes if it differs from English, or if it has no space. "Confirmation" left as in
    // English passes; a multi-word text copied from English fails.
    return text != english || text.find(L' ') == std::wstring::npos;
}

// Shares the fixture's SetUp, so `module_` is the translation; a separate class lets it be
// instantiated with Translations() alone.
class TranslatedLibraryTest : public LanguageLibraryTest
{
};

// A translation has every resource of English and the same controls in the same order, with text
// where English has text, in its own language. Positions and sizes may differ: a layout is widened
// where a language needs the room.
TEST_P(TranslatedLibraryTest, HasEveryResourceAndControlOfEnglishInItsOwnLanguage)
{
    const HMODULE english = LoadLibraryW(AllLibraries().front().path.c_str());
    ASSERT_NE(english, nullptr);
    // Different handles show that the translation's path does not resolve to the English module,
    // which would make every comparison below hold trivially.
    ASSERT_NE(english, module_);
    EXPECT_EQ(ResourceKeys(english), ResourceKeys(module_));
    const std::string& code = GetParam().code;
    for (const auto& [templateId, expected] : kExpectedTemplates)
    {
        const DialogTemplate en = ModuleTemplate(english, templateId);
        const DialogTemplate translated = ModuleTemplate(module_, templateId);
        EXPECT_EQ(en.style, translated.style) << templateId;
        // Pages have empty captions in English, so only the frame's caption has to be in the
        // language.
        EXPECT_TRUE(InLanguage(code, translated.caption, en.caption) || en.caption.empty()) << templateId;
        ASSERT_EQ(en.controls.size(), translated.controls.size()) << templateId;
        for (std::size_t i = 0; i < en.controls.size(); ++i)
        {
            const auto& e = en.controls[i];
            const auto& t = translated.controls[i];
            // Class, id and style are compared position by position; coordinates and sizes are
            // left out on purpose.
            EXPECT_EQ(std::tie(e.className, e.id, e.style), std::tie(t.className, t.id, t.style))
                << templateId << "/" << e.id;
            EXPECT_EQ(e.text.empty(), t.text.empty()) << templateId << "/" << e.id;
            if (!t.text.empty())
            {
                EXPECT_TRUE(InLanguage(code, t.text, e.text))
                    << templateId << "/" << e.id << " " << WideToUtf8(t.text);
            }
        }
    }
    for (const auto [id, arguments] : kStringResourceIds)
    {
        const std::wstring text = ModuleString(module_, id);
        // Every string must be in the language; the English text of the same id is only used to
        // detect untranslated multi-word strings.
        EXPECT_TRUE(InLanguage(code, text, ModuleString(english, id))) << id << " " << WideToUtf8(text);
    }
}

std::vector<Library> Translations()
{
    std::vector<Library> libraries = AllLibraries();
    // Relies on English being the first entry of the language table.
    libraries.erase(libraries.begin()); // English, the reference
    return libraries;
}

INSTANTIATE_TEST_SUITE_P(Translations, TranslatedLibraryTest, ::testing::ValuesIn(Translations()), TestName);

} // namespace
