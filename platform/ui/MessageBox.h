#pragma once
// Message boxes. A box is shown by the backend and runs a nested message loop until answered;
// its owner's window takes no input meanwhile, but timers keep firing.
#include "platform/ui/UiTypes.h"
#include "platform/ui/WinUser.h"

#include <string>
#include <vector>

// A box with `text`, `caption` (null: the application's name) and `type` (MB_* buttons and
// icon). Returns the answer: IDOK, IDCANCEL, IDYES, IDNO or IDRETRY.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
inline int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    return MessageBoxW(owner, text, caption, type);
}
// The same for `text` made from string resource `textId` (as it stands or as a format), so that the
// box is known by that id in the session log.
int ResourceMessageBox(HWND owner, UINT textId, const std::wstring& text, LPCWSTR caption, UINT type);
// A box owned by the running modal dialog, with the application's name as caption.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// The same with text `promptId` from the resource chain.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));

// The application's name, the caption of boxes that have none of their own.
void SetApplicationName(const std::wstring& name);
const std::wstring& GetApplicationName();

// The answers a box of `type` offers, in the order of its buttons.
std::vector<int> MessageBoxAnswers(UINT type);
// The answer Esc gives (Cancel or No, or OK for a box that only has OK).
int MessageBoxEscapeAnswer(UINT type);
