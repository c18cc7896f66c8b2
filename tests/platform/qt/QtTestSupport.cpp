/*
 * Keeps one QApplication for the whole test program, made on the first call to App() and destroyed
 * by a gtest environment when the tests end. Builds the table of language libraries once. Runs the
 * model's message loop until a condition holds or a time limit passes. Compares the pixels of a
 * grabbed window with an image.
 */
#include "tests/platform/qt/QtTestSupport.h"

#include "frame/LanguageFiles.h"
#include "platform/ui/MessageLoop.h"

#include <QTest>
#include <QTimer>
#include <memory>

namespace qttest
{
namespace
{
constexpr int kGiveUpMs = 20000;

// The holder lives in a function-local static so that App() and the environment's TearDown reach
// the same pointer.
std::unique_ptr<QApplication>& Application()
{
    static std::unique_ptr<QApplication> app;
    return app;
}

// The application goes when the tests are done, before the program's exit handlers take down
// the globals it still uses.
class ApplicationEnvironment : public ::testing::Environment
{
  public:
    void TearDown() override { Application().reset(); }
};
// Registered during static initialisation, before any test runs; gtest owns the environment and
// calls its TearDown after the last test.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
} // namespace

QApplication& App()
{
    static int argc = 1;
    static char name[] = "rz4_platform_qt_tests";
    static char* argv[] = {name, nullptr};
    // Made on the first call only; every later call returns the same application until TearDown
    // resets it.
    if (!Application())
        Application() = std::make_unique<QApplication>(argc, argv);
    return *Application();
}

const std::vector<Language>& AllLanguages()
{
    // The path strings are static because each Language keeps only a c_str() pointer into them, so
    // they must outlive the languages table.
    static const std::vector<std::wstring> paths = []
    {
        std::vector<std::wstring> built;
        for (const LanguageFile& file : kLanguageFiles)
            built.push_back(L"" RZ4_LANG_DIR "/" + std::wstring(file.fileName));
        return built;
    }();
    static const std::vector<Language> languages = []
    {
        std::vector<Language> all;
        // Pairs the language table and the paths by index, so both follow the language table's
        // order.
        for (int index = 0; index < kLanguageCount; ++index)
            all.push_back({kLanguageFiles[index].code, paths[static_cast<std::size_t>(index)].c_str()});
        return all;
    }();
    return languages;
}

bool RunUntil(const std::function<bool()>& done)
{
    bool gaveUp = false;
    QTimer guard;
    guard.setSingleShot(true);
    // The guard fires once after kGiveUpMs and sets gaveUp, which ends the loop even when `done`
    // never holds.
    QObject::connect(&guard, &QTimer::timeout, [&gaveUp] { gaveUp = true; });
    guard.start(kGiveUpMs);
    RunModalLoop([&] { return gaveUp || done(); });
    // Evaluates `done` again, so a loop ended by the guard returns false.
    return done();
}

bool Activate(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void ClickMark(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, widget->height() / 2));
}

int PixelsNotShown(const QImage& shot, QPoint origin, const QImage& image, QRgb background, int scale)
{
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb source = image.pixel(x, y);
            // A pixel that is not fully opaque is expected to show the background colour.
            const QRgb want = qAlpha(source) == 255 ? source : background;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    wrong += shot.pixel((origin.x() + x) * scale + dx, (origin.y() + y) * scale + dy) == want
                                 ? 0
                                 : 1;
        }
    return wrong;
}
} // namespace qttest
