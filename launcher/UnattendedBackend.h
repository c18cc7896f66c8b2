#pragma once
// Running the program without a person in front of it, for automated checks of an installed
// program (its --unattended option). The display backend still shows every window,
// but each message box is answered at once with its first button, as Enter would answer it, and
// not shown. Every box and every top-level window that appears is reported on standard error as
// a line that begins with "rz4: ".
// With --unattended-pages the wizard is also gone through from the first page to the last: each
// page that comes up is answered as a user who agrees to everything would, its unticked check
// boxes ticked, then the default button pressed; each page (by its template id) and each tick is
// reported too, and a picture of each page can be saved once it is drawn, before it is answered.
#include "platform/ui/ForwardingBackend.h"

#include <functional>
#include <string>

// Saves `window` as it is drawn now into a PNG file; false when it cannot.
using WindowPictureSaver = std::function<bool(HWND window, const std::string& file)>;

class UnattendedBackend : public ForwardingBackend
{
  public:
    // Takes the place of `display`, which must be the selected backend; no window may exist yet.
    // `display` is selected again when this goes.
    UnattendedBackend(UiBackend& display, bool answerPages);

    // While pages are answered: each page's top-level window is saved into `folder` (which exists)
    // just before its input is given, as "01-page-<template id>.png", numbered in the order the
    // pages came up. Each picture is reported.
    void SavePagePictures(std::string folder, WindowPictureSaver save);

    void WaitForInput(std::optional<std::uint64_t> deadlineMs) override;
    void ShowMessageBox(MessageBoxRequest& box) override;
    // Its boxes are never shown, so there is none to take off the screen.
    void CloseMessageBox(MessageBoxRequest&) override {}
    void WindowChanged(HWND window, WindowChange change) override;

  private:
    // What is still to be done on the page shown last.
    enum class PageStep
    {
        None,
        Tick,  // tick its check boxes
        Press, // press the default button, once the ticks have been handled
    };

    // Gives the input the shown page still needs once it can take input; true when input was posted.
    bool AnswerShownPage();
    // Saves the shown page's window when pictures are asked for, and reports the file.
    void SavePagePicture();

    bool m_answerPages;
    HWND m_shownPage = nullptr;
    PageStep m_pageStep = PageStep::None;
    std::string m_pictureFolder;
    WindowPictureSaver m_savePicture;
    int m_picturesTaken = 0;
};
