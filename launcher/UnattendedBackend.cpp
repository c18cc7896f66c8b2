#include "launcher/UnattendedBackend.h"

#include "platform/res/Utf8.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowState.h"

#include <cstdio>

namespace
{

// One line on standard error: "rz4: <what> "<caption>"", then ": <text>" when there is one.
void Report(const char* what, const std::wstring& caption, const std::wstring& text = {})
{
    std::fprintf(stderr, "rz4: %s \"%s\"%s%s\n", what, WideToUtf8(caption).c_str(), text.empty() ? "" : ": ",
                 WideToUtf8(text).c_str());
    std::fflush(stderr);
}

} // namespace

void UnattendedBackend::ShowMessageBox(MessageBoxRequest& box)
{
    Report("message box", box.caption, box.text);
    box.answer = MessageBoxAnswers(box.style).front();
}

void UnattendedBackend::WindowChanged(HWND window, WindowChange change)
{
    ForwardingBackend::WindowChanged(window, change);
    if (change == WindowChange::Visible && window->visible && !window->IsChild())
        Report("window", window->text);
}
