/*
 * Shows message boxes through the UI backend and blocks in a nested modal loop until the box is
 * answered. OpenBox builds the request, logs it, disables the owner's top-level window and shows
 * the box. Run pumps messages until the answer turns nonzero, and the destructor closes the box
 * and re-enables the window it disabled. The Afx variants take the current modal dialog window as
 * owner, and a null caption becomes the process-wide application name.
 */
#include "platform/ui/MessageBox.h"

#include "platform/res/StringResource.h"
#include "platform/res/Utf8.h"
#include "platform/sys/SessionLog.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>

namespace
{
std::wstring& ApplicationName()
{
    // A function-local static, so the name exists before anyone sets it; it stays empty until
    // SetApplicationName runs.
    static std::wstring name;
    return name;
}

// "box 8231 \"<caption>\" \"<text>\"", or "box -" for a text of no resource.
void LogBox(const MessageBoxRequest& box)
{
    if (!SessionLogActive())
        return;
    LogSession("box", (box.textId ? std::to_string(*box.textId) : std::string("-")) + " " +
                          QuotedLogText(WideToUtf8(box.caption)) + " " + QuotedLogText(WideToUtf8(box.text)));
}

// Shows the box and waits for its answer. The owner's top-level window takes no input meanwhile.
class OpenBox
{
  public:
    OpenBox(HWND owner, std::optional<UINT> textId, std::wstring text, std::wstring caption, UINT type)
        : m_topLevel(TopLevelOf(IsWindow(owner) ? owner : nullptr))
    {
        // A dead or null owner becomes null, so such a box has no owner and no window is disabled
        // for it.
        m_box.owner = IsWindow(owner) ? owner : nullptr;
        m_box.text = std::move(text);
        m_box.textId = textId;
        m_box.caption = std::move(caption);
        m_box.style = type;
        LogBox(m_box);
        // Only a window that was enabled gets disabled, so the destructor never enables a window
        // that was already disabled before the box opened.
        m_disabledOwner = m_topLevel && m_topLevel->enabled;
        if (m_disabledOwner)
            CWnd::FromHandle(m_topLevel)->EnableWindow(FALSE);
        CurrentUiBackend().ShowMessageBox(m_box);
    }
    ~OpenBox()
    {
        CurrentUiBackend().CloseMessageBox(m_box);
        // The owner may be destroyed while the box is open; the IsWindow check keeps the
        // destructor from touching a window that is gone.
        if (m_disabledOwner && IsWindow(m_topLevel))
            CWnd::FromHandle(m_topLevel)->EnableWindow(TRUE);
    }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

    int Run()
    {
        // An answer of 0 means the box is still open; nothing in this file sets it, so it has to
        // change while messages are pumped inside this loop.
        RunModalLoop([this] { return m_box.answer != 0; });
        LogSession("answer", std::to_string(m_box.answer));
        return m_box.answer;
    }

  private:
    MessageBoxRequest m_box;
    HWND m_topLevel;
    bool m_disabledOwner = false;
};
} // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    OpenBox box(owner, std::nullopt, text ? text : L"", caption ? caption : GetApplicationName(), type);
    return box.Run();
}

int ResourceMessageBox(HWND owner, UINT textId, const std::wstring& text, LPCWSTR caption, UINT type)
{
    OpenBox box(owner, textId, text, caption ? caption : GetApplicationName(), type);
    return box.Run();
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    return MessageBoxW(CurrentModalDialogWindow(), text, nullptr, type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT)
{
    return ResourceMessageBox(CurrentModalDialogWindow(), promptId, LoadStringW(promptId), nullptr, type);
}

void SetApplicationName(const std::wstring& name)
{
    ApplicationName() = name;
}

const std::wstring& GetApplicationName()
{
    return ApplicationName();
}

std::vector<int> MessageBoxAnswers(UINT type)
{
    // Only the button bits count: MB_YESNO | MB_ICONQUESTION gives {IDYES, IDNO}, and MB_OK or any
    // unlisted type gives {IDOK}.
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int MessageBoxEscapeAnswer(UINT type)
{
    const auto answers = MessageBoxAnswers(type);
    // Cancel is checked before No; MB_YESNO therefore gives IDNO, and MB_OK falls through to IDOK.
    if (std::find(answers.begin(), answers.end(), IDCANCEL) != answers.end())
        return IDCANCEL;
    if (std::find(answers.begin(), answers.end(), IDNO) != answers.end())
        return IDNO;
    return IDOK;
}
