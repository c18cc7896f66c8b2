#pragma once
// Dialog templates built in code and a fixture with the headless backend, for the window tests.
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/res/DialogTemplate.h"
#include "platform/ui/Ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace uitest
{
inline constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// Controls are laid out one below the other, 16 dialog units apart, in the order given.
inline DialogControlTemplate Control(const wchar_t* className, int id, DWORD style, std::wstring text = L"")
{
    DialogControlTemplate control;
    control.className = className;
    control.id = id;
    control.text = std::move(text);
    control.style = style;
    control.cx = 60;
    control.cy = 14;
    return control;
}

inline DialogControlTemplate PushButton(int id, DWORD extra = 0)
{
    return Control(kClassButton, id, kChild | BS_PUSHBUTTON | extra, L"Button " + std::to_wstring(id));
}
inline DialogControlTemplate CheckBox(int id, DWORD extra = 0)
{
    return Control(kClassButton, id, kChild | BS_AUTOCHECKBOX | extra, L"Check");
}
inline DialogControlTemplate Radio(int id, DWORD extra = 0)
{
    return Control(kClassButton, id, kChild | BS_AUTORADIOBUTTON | extra, L"Option");
}
inline DialogControlTemplate Label(int id, std::wstring text = L"Label", DWORD extra = 0)
{
    return Control(kClassStatic, id, (kChild & ~WS_TABSTOP) | SS_LEFT | extra, std::move(text));
}
inline DialogControlTemplate Combo(int id)
{
    return Control(kClassComboBox, id, kChild | CBS_DROPDOWNLIST);
}
inline DialogControlTemplate Progress(int id)
{
    return Control(kClassProgress, id, kChild & ~WS_TABSTOP);
}
inline DialogControlTemplate Animation(int id)
{
    return Control(kClassAnimate, id, kChild & ~WS_TABSTOP);
}
inline DialogControlTemplate Link(int id)
{
    return Control(kClassLink, id, kChild, L"Manual");
}

inline DialogTemplate MakeTemplate(DWORD style, std::vector<DialogControlTemplate> controls)
{
    DialogTemplate dialog;
    dialog.caption = L"Test";
    dialog.fontName = L"Test Sans";
    dialog.style = style;
    dialog.cx = 200;
    dialog.cy = 20 + 16 * static_cast<int>(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i)
    {
        controls[i].x = 10;
        controls[i].y = 10 + 16 * static_cast<int>(i);
    }
    dialog.controls = std::move(controls);
    return dialog;
}

// A top-level dialog with a caption and a system menu.
inline DialogTemplate PopupTemplate(std::vector<DialogControlTemplate> controls)
{
    return MakeTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU, std::move(controls));
}
// A page to be placed inside another dialog.
inline DialogTemplate PageTemplate(std::vector<DialogControlTemplate> controls)
{
    return MakeTemplate(WS_CHILD, std::move(controls));
}

// Test parameters print as their name (bring it in with `using uitest::PrintTo;`).
template <class T>
requires requires(const T& value)
{
    value.name;
}
void PrintTo(const T& value, std::ostream* os)
{
    *os << value.name;
}

// A WM_COMMAND as a dialog received it.
struct Command
{
    int id;
    UINT code;
    bool operator==(const Command&) const = default;
};

inline void PrintTo(const Command& command, std::ostream* os)
{
    *os << "command " << command.code << " from " << command.id;
}

// Records every WM_COMMAND it gets instead of acting on it (OK and Cancel end nothing).
class CommandRecordingDialog : public CDialogEx
{
  public:
    std::vector<Command> commands;

    LRESULT OnCommandMessage(WPARAM wParam, LPARAM)
    {
        commands.push_back(Command{LOWORD(wParam), HIWORD(wParam)});
        return 0;
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(CDialogEx::GetMessageMap(),
                                    {msgmap::Message(WM_COMMAND, &CommandRecordingDialog::OnCommandMessage)});
        return &map;
    }
};

// Every test runs on its own headless backend; a message box the script did not expect fails it.
class HeadlessTest : public ::testing::Test
{
  protected:
    void TearDown() override { EXPECT_THAT(ui.Problems(), ::testing::IsEmpty()); }

    HeadlessBackend ui;
    HeadlessDriver driver{ui};
};
} // namespace uitest
