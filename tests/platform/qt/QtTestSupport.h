#pragma once
// The Qt backend's tests run real widgets offscreen: one QApplication for the test program, a
// QtBackend per test, and helpers that drive the widgets the way a user does.
#include "platform/qt/QtBackend.h"
#include "platform/res/Module.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace qttest
{
QApplication& App();

struct Language
{
    const char* code;
    const wchar_t* path;
};
inline void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}
inline const Language kEnglish{"en", L"" RZ4_LANG_EN_PATH};
// All ten language libraries, in the order of the language table.
const std::vector<Language>& AllLanguages();

// Runs the model's message loop on real time until `done` holds. A behaviour that never comes
// makes it give up after a long while instead of hanging the test; returns whether `done` holds.
bool RunUntil(const std::function<bool()>& done);
// Shows `window` as the active window (the keyboard goes there, Tab and mnemonics work).
bool Activate(QWidget& window);
// Clicks `widget` near its left edge, where a check box or radio button has its mark.
void ClickMark(QWidget* widget);

// How many pixels of `image` do not appear in `shot` at `origin` (in the window's own pixels),
// each drawn as `scale` x `scale` device pixels: an opaque pixel as it is, a transparent one as
// `background`.
int PixelsNotShown(const QImage& shot, QPoint origin, const QImage& image, QRgb background, int scale);

class ApplicationHolder
{
  protected:
    ApplicationHolder() { App(); }
};

// Every test has its own backend; the windows a test leaves go with it.
class QtWindowTest : public ::testing::Test, private ApplicationHolder
{
  public:
    QWidget* Widget(HWND window) const { return ui.WidgetOf(window); }
    template <class W> W* WidgetAs(HWND window) const { return dynamic_cast<W*>(Widget(window)); }

    QtBackend ui;
};
} // namespace qttest
