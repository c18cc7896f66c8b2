#pragma once
// The display backend: the window model shown as Qt 6 Widgets windows and operated by the user.
// Every model window gets a widget at the model's position (dialog units measured with the
// template font), and every change of the model reaches its widget; clicks, selections, keys and
// the close button go back to the model as the messages a user's action makes. Message boxes are
// real modal boxes. Timers run on real time: while the model's loop waits, it handles Qt's events
// and looks again after each batch, so input, a box's answer or a due timer is taken at once.
//
// The program selects it once, before any window exists:
//
//   QtBackend ui;          // creates the QApplication if the process has none; selects itself
//   CBaseDlg wizard(language, nullptr);
//   wizard.DoModal();
//
// Destroying it destroys the windows left and deselects it.
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/Images.h"
#include "platform/qt/MessageBoxes.h"
#include "platform/qt/WidgetTree.h"
#include "platform/ui/Backend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <memory>
#include <string>

class QtBackend : public UiBackend
{
  public:
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    // The widget that shows `window`, or null (no such window, or a tool tip).
    QWidget* WidgetOf(HWND window) const;
    // Saves `window` as it is drawn now into a PNG file; false when it has no widget or the file
    // cannot be written.
    bool SavePicture(HWND window, const std::string& file) const;
    // How link targets are opened; by default the desktop's opener is started.
    void SetProgramStarter(ProgramStarter starter) { m_starter = std::move(starter); }

    // UiBackend.
    std::uint64_t NowMs() override;
    void WaitForInput(std::optional<std::uint64_t> deadlineMs) override;
    void ShowMessageBox(MessageBoxRequest& box) override;
    void CloseMessageBox(MessageBoxRequest& box) override;
    void WindowChanged(HWND window, WindowChange change) override;
    SIZE DialogBaseUnits(const std::wstring& fontName, int pointSize) override;
    SIZE TextExtent(HWND window, const std::wstring& text) override;
    void OpenUrl(const std::wstring& url) override;

  private:
    std::unique_ptr<QApplication> m_ownApplication;
    QElapsedTimer m_clock;
    ImageCache m_images;
    WidgetTree m_widgets;
    MessageBoxes m_boxes;
    ProgramStarter m_starter = StartDetached;
};
