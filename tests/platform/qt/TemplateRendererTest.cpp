// The language libraries' templates rendered as real Qt windows: every control lies inside its
// window, none covers another, every text fits, and each page fits beside the frame's steps.
#include "platform/qt/TemplateRenderer.h"

#include "platform/qt/DialogUnits.h"
#include "platform/res/DialogTemplateFormat.h"
#include "platform/res/Module.h"
#include "platform/res/StringResource.h"
#include "platform/res/Utf8.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <map>

namespace
{

// This test program has its own QApplication, made once on first use as a function-local static
// and kept until exit.
QApplication& App()
{
    static int argc = 1;
    static char name[] = "rz4_platform_qt_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

struct Language
{
    const char* code;
    const wchar_t* path;
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

// The language libraries these template tests run against, English and Japanese.
const Language kLanguages[] = {{"en", L"" RZ4_LANG_EN_PATH}, {"ja", L"" RZ4_LANG_JA_PATH}};
// Page template ids; the frame template 8500 is added separately when the cases are built.
const int kPageIds[] = {8501, 8502, 8503, 8504, 8505};

// Returns the raw bytes of a resource of `type` from `module`, or an empty span when it is not
// found.
std::span<const unsigned char> Bytes(HMODULE module, unsigned id, LPCWSTR type)
{
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (found == nullptr)
        return {};
    return {static_cast<const unsigned char*>(LockResource(LoadResource(module, found))),
            SizeofResource(module, found)};
}

// Decodes an RT_STRING resource as UTF-8; an id that is not found gives an empty string.
std::wstring ModuleString(HMODULE module, unsigned id)
{
    const auto bytes = Bytes(module, id, RT_STRING);
    return Utf8ToWide(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The texts that the pages put into controls at run time, at their longest.
std::map<int, std::vector<std::wstring>> RuntimeTexts(HMODULE module, int templateId)
{
    // Fills the placeholders of a string resource with `args` in order.
    const auto format = [&](unsigned id, std::vector<std::wstring> args)
    { return FormatResourceString(ModuleString(module, id), args); };
    const std::wstring versionLine = format(20005, {L"3.50", L"4.40"});
    switch (templateId)
    {
    case 8501:
        // Maps each control id to every text a page may put into it at run time, so the fit test
        // measures each one.
        return {{8013, {format(20004, {L"4.40"})}}, {8038, {format(20004, {L"1.40"})}}};
    case 8504:
    {
        std::vector<std::wstring> statuses;
        // All the candidate statuses go in, so the longest one is measured too.
        for (unsigned id : {20007u, 20008u, 20009u, 20010u, 20014u, 20015u})
            statuses.push_back(ModuleString(module, id));
        return {{8039, {L"K300ES"}},
                {8026, {versionLine}},
                {8037, {ModuleString(module, 20017)}},
                {8027, statuses}};
    }
    case 8505:
        return {{8039, {L"K300ES"}}, {8026, {versionLine}}};
    // Other templates put no texts into their controls at run time.
    default:
        return {};
    }
}

// Only direct children that carry a control id count as controls; widgets nested deeper are not
// returned.
std::vector<QWidget*> Controls(const QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QObject* child : window.children())
    {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && widget->property(kControlIdProperty).isValid())
            controls.push_back(widget);
    }
    return controls;
}

int IdOf(const QWidget* widget)
{
    return widget->property(kControlIdProperty).toInt();
}

// Why `text` does not fit `widget`, or empty when it fits.
std::string Overflow(const QWidget& widget, const QString& text)
{
    const QFontMetrics metrics(widget.font());
    const QSize box = widget.size();
    QSize needed;
    // A plain label wraps inside its own width with a very tall bound, so only its needed height
    // grows with the text.
    if (auto* label = qobject_cast<const QLabel*>(&widget))
    {
        if (label->textFormat() == Qt::RichText) // a link, one line
            needed = QSize(metrics.horizontalAdvance(text), metrics.height());
        else
            needed = metrics.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, text).size();
    }
    else if (qobject_cast<const QCheckBox*>(&widget) != nullptr ||
             qobject_cast<const QRadioButton*>(&widget) != nullptr)
    {
        // Check boxes and radio buttons are measured by their own size hint, which includes the
        // mark.
        needed = widget.sizeHint();
    }
    else if (qobject_cast<const QPushButton*>(&widget) != nullptr)
    {
        // A push button needs its text's width plus 12 pixels, on one line.
        needed = QSize(metrics.horizontalAdvance(text) + 12, metrics.height());
    }
    // Other control types leave `needed` as an invalid size, whose negative width and height
    // always pass this check.
    if (needed.width() <= box.width() && needed.height() <= box.height())
        return {};
    // Example: a text needing 120x16 in a 100x20 control gives "needs 120x16, has 100x20".
    return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", has " +
           std::to_string(box.width()) + "x" + std::to_string(box.height());
}

QString TextOf(const QWidget& widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->textFormat() == Qt::RichText ? QString() : label->text();
    return {};
}

struct Case
{
    Language language;
    int templateId;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.language.code << "_" << c.templateId;
}

class TemplateRendererTest : public ::testing::TestWithParam<Case>
{
  protected:
    void SetUp() override
    {
        App();
        // Each test loads its language library again; the handle is not freed here.
        module_ = LoadLibraryW(GetParam().language.path);
        ASSERT_NE(module_, nullptr);
    }

    DialogTemplate Template(int id) const
    {
        // A template that does not parse records a failure but yields an empty template, so the
        // test goes on and fails on its own checks.
        const auto parsed = ParseDialogTemplate(Bytes(module_, static_cast<unsigned>(id), RT_DIALOG));
        EXPECT_TRUE(parsed.has_value()) << id;
        return parsed.value_or(DialogTemplate{});
    }

    HMODULE module_ = nullptr;
};

TEST_P(TemplateRendererTest, ControlsLieInsideTheWindowAndNeverOverlap)
{
    const auto window = RenderDialogTemplate(Template(GetParam().templateId));
    // The client rectangle starts at (0, 0) because child geometry is relative to the window.
    const QRect client(QPoint(0, 0), window->size());
    const auto controls = Controls(*window);
    ASSERT_FALSE(controls.empty());
    for (std::size_t i = 0; i < controls.size(); ++i)
    {
        const QRect rect = controls[i]->geometry();
        EXPECT_FALSE(rect.isEmpty()) << IdOf(controls[i]);
        EXPECT_TRUE(client.contains(rect)) << IdOf(controls[i]);
        // Starting at i + 1 checks each pair of controls once.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(rect.intersects(controls[j]->geometry()))
                << IdOf(controls[i]) << " and " << IdOf(controls[j]);
    }
}

TEST_P(TemplateRendererTest, EveryTextFitsItsControl)
{
    const auto window = RenderDialogTemplate(Template(GetParam().templateId));
    const auto runtime = RuntimeTexts(module_, GetParam().templateId);
    for (QWidget* control : Controls(*window))
    {
        // The template's own text comes first, followed by any run-time texts listed for the
        // control's id.
        std::vector<QString> texts = {TextOf(*control)};
        if (const auto it = runtime.find(IdOf(control)); it != runtime.end())
        {
            for (const auto& text : it->second)
                texts.push_back(QString::fromStdWString(text));
        }
        for (const QString& text : texts)
        {
            // Empty texts are skipped, since they need no room.
            if (!text.isEmpty())
            {
                EXPECT_EQ(Overflow(*control, text), "") << IdOf(control) << ": " << text.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateRendererTest,
                         ::testing::ValuesIn(
                             []
                             {
                                 std::vector<Case> cases;
                                 for (const Language& language : kLanguages)
                                 {
                                     // The frame template and each page template give six cases
                                     // per language, twelve in all.
                                     cases.push_back({language, 8500});
                                     for (int page : kPageIds)
                                         cases.push_back({language, page});
                                 }
                                 return cases;
                             }()),
                         [](const auto& info) {
                             return std::string(info.param.language.code) + "_" +
                                    std::to_string(info.param.templateId);
                         });

class FramedPageTest : public ::testing::TestWithParam<Language>
{
};

// The frame places each page 7 pixels right of the first step marker, at its top. Each page
// must fit the frame there without covering any frame control. The composed windows are saved
// for a look.
TEST_P(FramedPageTest, PagesFitBesideTheStepsAndAreSavedAsImages)
{
    App();
    const HMODULE module = LoadLibraryW(GetParam().path);
    ASSERT_NE(module, nullptr);
    const auto frameTemplate = ParseDialogTemplate(Bytes(module, 8500, RT_DIALOG));
    ASSERT_TRUE(frameTemplate.has_value());

    for (const int pageId : kPageIds)
    {
        // A fresh frame for each page, so every page is placed and checked on a frame with no
        // other page on it.
        const auto frame = RenderDialogTemplate(*frameTemplate);
        // The renderer names each control "control_" followed by its id; the step marker is looked
        // up by that name.
        QWidget* marker = frame->findChild<QWidget*>(QStringLiteral("control_8005"));
        ASSERT_NE(marker, nullptr);
        const auto pageTemplate =
            ParseDialogTemplate(Bytes(module, static_cast<unsigned>(pageId), RT_DIALOG));
        ASSERT_TRUE(pageTemplate.has_value());
        const auto page = RenderDialogTemplate(*pageTemplate, frame.get());
        // Example: a marker at x 10 with width 20 puts the page's left edge at x 37, level with
        // the marker's top.
        page->move(marker->geometry().x() + marker->geometry().width() + 7, marker->geometry().y());

        EXPECT_TRUE(QRect(QPoint(0, 0), frame->size()).contains(page->geometry())) << pageId;
        for (QWidget* control : Controls(*frame))
            EXPECT_FALSE(page->geometry().intersects(control->geometry()))
                << pageId << " covers " << IdOf(control);

        // Shown before grabbing; the image is saved under the screenshot directory, named by page
        // id and language code.
        frame->show();
        const QString file =
            QStringLiteral(RZ4_SCREENSHOT_DIR "/frame_%1_%2.png").arg(pageId).arg(GetParam().code);
        EXPECT_TRUE(frame->grab().save(file)) << file.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FramedPageTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.code); });

TEST(DialogUnitsTest, MissingFontFallsBackToTheSystemFontAtTheTemplateSize)
{
    App();
    DialogTemplate dialog;
    // A family name that should not exist, so the lookup must fall back to the system font.
    dialog.fontName = L"No Such Font Family 4711";
    dialog.fontPointSize = 11;
    const QFont font = DialogFont(dialog);
    EXPECT_EQ(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    // The fallback keeps the template's point size.
    EXPECT_EQ(font.pointSize(), 11);

    dialog.fontName = L"DejaVu Sans";
    EXPECT_EQ(DialogFont(dialog).family(), QStringLiteral("DejaVu Sans"));
}

TEST(DialogUnitsTest, UnitsFollowTheFontsAverageWidthAndHeight)
{
    App();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    const DialogUnitConverter units(font);
    const QFontMetrics metrics(font);
    EXPECT_EQ(units.BaseUnitY(), metrics.height());
    EXPECT_NEAR(units.BaseUnitX(), metrics.averageCharWidth(), 2);
    // Horizontal dialog units are quarters of BaseUnitX and vertical ones eighths of BaseUnitY: x
    // 4 gives one X unit, y 8 one Y unit, width 40 gives ten X units and height 16 two Y units.
    EXPECT_EQ(units.ToPixels(4, 8, 40, 16),
              QRect(units.BaseUnitX(), units.BaseUnitY(), 10 * units.BaseUnitX(), 2 * units.BaseUnitY()));
    // Negative values convert by the same rule, so -4 gives minus one X unit.
    EXPECT_EQ(units.ToPixelsX(-4), -units.BaseUnitX());
}

} // namespace
