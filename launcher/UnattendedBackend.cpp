/*
 * Wraps the display backend so the program runs without a person. Message boxes are answered here
 * and never reach the display. Visible windows are reported. A newly visible child dialog becomes
 * the shown page, and m_pageStep holds what that page still needs. Each later WaitForInput posts
 * one round of input and returns, so the loop handles the clicks before the next step runs.
 */
#include "launcher/UnattendedBackend.h"

#include "platform/res/Utf8.h"
#include "platform/ui/Groups.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WindowTree.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{

// One line on standard error: "rz4: <what> "<caption>"", then ": <text>" when there is one.
void Report(const std::string& what, const std::wstring& caption, const std::wstring& text = {})
{
    std::fprintf(stderr, "rz4: %s \"%s\"%s%s\n", what.c_str(), WideToUtf8(caption).c_str(),
                 text.empty() ? "" : ": ", WideToUtf8(text).c_str());
    std::fflush(stderr);
}

} // namespace

UnattendedBackend::UnattendedBackend(UiBackend& display, bool answerPages)
    : ForwardingBackend(display), m_answerPages(answerPages)
{
}

void UnattendedBackend::SavePagePictures(std::string folder, WindowPictureSaver save)
{
    m_pictureFolder = std::move(folder);
    m_savePicture = std::move(save);
}

void UnattendedBackend::WaitForInput(std::optional<std::uint64_t> deadlineMs)
{
    // When input was just posted, the wait is skipped so the loop handles that input at once.
    // Otherwise the display backend waits as usual.
    if (!AnswerShownPage())
        ForwardingBackend::WaitForInput(deadlineMs);
}

void UnattendedBackend::ShowMessageBox(MessageBoxRequest& box)
{
    // "message box 20006 "<caption>"" for a text of the string resources, so that a check can tell
    // the boxes apart whatever the language.
    Report(box.textId ? "message box " + std::to_string(*box.textId) : "message box", box.caption, box.text);
    box.answer = MessageBoxAnswers(box.style).front();
}

void UnattendedBackend::WindowChanged(HWND window, WindowChange change)
{
    ForwardingBackend::WindowChanged(window, change);
    // Only a change to Visible counts, and only while the window is still visible. Hiding a window
    // or any other change never reports it or restarts a page.
    if (change != WindowChange::Visible || !window->visible)
        return;
    if (!window->IsChild())
    {
        Report("window", window->text);
    }
    else if (m_answerPages && window->kind == WindowKind::Dialog)
    {
        Report("page", std::to_wstring(window->templateId));
        // A newer page replaces the one recorded, so only the page shown last is answered.
        m_shownPage = window;
        m_pageStep = PageStep::Tick;
    }
}

bool UnattendedBackend::AnswerShownPage()
{
    if (m_pageStep == PageStep::None)
        return false;
    // The page was destroyed before it was answered, so there is nothing left to do.
    if (!IsWindow(m_shownPage))
    {
        m_pageStep = PageStep::None;
        return false;
    }
    // A page that cannot take input yet (its window not shown, say) is answered once it can.
    if (!CanTakeInput(m_shownPage))
        return false;
    // The step moves to Press before the clicks are posted, so the next wait presses the default
    // button after the ticks are handled. When nothing was ticked, the button is pressed in this
    // call.
    if (m_pageStep == PageStep::Tick)
    {
        SavePagePicture();
        m_pageStep = PageStep::Press;
        bool ticked = false;
        for (const auto& control : m_shownPage->children)
        {
            if (IsCheckBox(control.get()) && control->check == BST_UNCHECKED && PostClick(control.get()))
            {
                Report("tick", control->text);
                ticked = true;
            }
        }
        if (ticked)
            return true;
    }
    m_pageStep = PageStep::None;
    // The default button is looked up in the top-level frame by its defaultId.
    const HWND frame = TopLevelOf(m_shownPage);
    return PostClick(FindChild(frame, frame->defaultId));
}

void UnattendedBackend::SavePagePicture()
{
    if (!m_savePicture)
        return;
    char number[16];
    // Example: the third picture, of page 301, is "03-page-301.png". %02d pads to two digits.
    std::snprintf(number, sizeof number, "%02d", ++m_picturesTaken);
    const std::string file =
        (std::filesystem::path(m_pictureFolder) /
         (std::string(number) + "-page-" + std::to_string(m_shownPage->templateId) + ".png"))
            .string();
    Report(m_savePicture(TopLevelOf(m_shownPage), file) ? "picture" : "picture not saved", Utf8ToWide(file));
}
