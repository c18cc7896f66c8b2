/*
 * Builds the control dialog from an in-memory template, fills its controls once the dialog is
 * initialised, and paints it. The constructor loads the step images before it creates the dialog,
 * so OnPaint can draw from them. OnInitDialog fills the list, ticks option X, and attaches the
 * link target, the icon, the tooltip and the animation clip. WindowProc sees each message first
 * and logs commands and timer ticks before the base class dispatches them, and the message map
 * sends painting and static colouring to the handlers below.
 */
#include "tests/platform/qt/ControlDialog.h"

#include "tests/support/FrameLookPainting.h"

namespace qttest
{
namespace
{
// Style for the controls that Tab stops at; kPlain is for the ones it skips.
constexpr DWORD kTabStop = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kPlain = WS_CHILD | WS_VISIBLE;

DialogControlTemplate Control(const wchar_t* className, int id, std::wstring text, int x, int y, int cx,
                              int cy, DWORD style)
{
    return DialogControlTemplate{className, id, std::move(text), x, y, cx, cy, style};
}
} // namespace

DialogTemplate ControlTemplate()
{
    DialogTemplate dialog;
    dialog.caption = L"Every control";
    dialog.fontName = L"DejaVu Sans";
    dialog.fontPointSize = 9;
    dialog.cx = 220;
    dialog.cy = 150;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
    // Sizes are in dialog units. WS_GROUP starts a new group, so option Y, which lacks it, joins
    // option X's group, and the progress bar starts the next group.
    dialog.controls = {
        Control(kClassStatic, kLabel, L"&Name:", 7, 7, 40, 10, kPlain | SS_LEFT),
        Control(kClassComboBox, kCombo, L"", 50, 5, 120, 60, kTabStop | CBS_DROPDOWNLIST | WS_VSCROLL),
        Control(kClassButton, kCheck, L"&Remember", 7, 24, 100, 12, kTabStop | WS_GROUP | BS_AUTOCHECKBOX),
        Control(kClassButton, kRadioX, L"Option &X", 7, 38, 100, 12,
                kTabStop | WS_GROUP | BS_AUTORADIOBUTTON),
        Control(kClassButton, kRadioY, L"Option &Y", 7, 52, 100, 12, kPlain | BS_AUTORADIOBUTTON),
        Control(kClassProgress, kProgress, L"", 7, 68, 150, 10, kPlain | WS_GROUP | WS_BORDER),
        Control(kClassStatic, kPicture, L"", 7, 82, 20, 20, kPlain | SS_BITMAP | SS_CENTERIMAGE),
        Control(kClassLink, kLink, L"&Manual", 40, 86, 60, 10, kTabStop | WS_GROUP),
        Control(kClassAnimate, kAnimation, L"", 110, 82, 100, 36, kPlain | ACS_CENTER | ACS_TRANSPARENT),
        Control(kClassButton, kIconButton, L"", 7, 106, 20, 14, kTabStop | BS_ICON),
        Control(kClassStatic, kMarker, L"", 40, 106, 20, 10, kPlain),
        Control(kClassStatic, kClearLabel, L"Steps", 64, 106, 40, 10, kPlain),
        Control(kClassButton, kApply, L"&Apply", 7, 130, 50, 14, kTabStop | BS_PUSHBUTTON),
        Control(kClassButton, IDOK, L"OK", 100, 130, 50, 14, kTabStop | BS_DEFPUSHBUTTON),
        Control(kClassButton, IDCANCEL, L"Cancel", 160, 130, 50, 14, kTabStop | BS_PUSHBUTTON),
    };
    return dialog;
}

ControlDialog::ControlDialog()
{
    // Loaded before creation so that steps is already filled when OnPaint draws from it.
    LoadStepImages(steps, 8105);
    // No parent: the dialog is a top-level, modeless window.
    CreateIndirect(ControlTemplate(), nullptr);
    ShowWindow(SW_SHOW);
}

BOOL ControlDialog::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    for (const wchar_t* entry : {L"First entry", L"Second entry", L"Third entry"})
        SendDlgItemMessage(kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    // Selects the first entry, index 0.
    SendDlgItemMessage(kCombo, CB_SETCURSEL, 0);
    SendDlgItemMessage(kRadioX, BM_SETCHECK, BST_CHECKED);
    static_cast<CLinkButton*>(GetDlgItem(kLink))->SetURL(kManualUrl);
    SendDlgItemMessage(kIconButton, BM_SETIMAGE, IMAGE_ICON,
                       reinterpret_cast<LPARAM>(LoadIconW(nullptr, MAKEINTRESOURCEW(8103))));
    tip.Create(this);
    // The tooltip is added after the dialog's controls exist, since AddTool needs the icon
    // button's window.
    tip.AddTool(GetDlgItem(kIconButton), kRefreshTip);
    // The clip is named by its resource id, 8102, in lParam.
    SendDlgItemMessage(kAnimation, ACM_OPEN, 0, 8102);
    // Returning TRUE leaves setting the initial focus to the default handling.
    return TRUE;
}

LRESULT ControlDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // LOWORD of wParam holds the control id and HIWORD the notification code.
    if (message == WM_COMMAND)
        commands.push_back(Command{LOWORD(wParam), HIWORD(wParam)});
    if (message == WM_TIMER)
        ++timerTicks;
    // Logging happens before dispatch, so each command and timer tick is seen whether or not a
    // handler in the map takes it.
    return CDialogEx::WindowProc(message, wParam, lParam);
}

const MessageMap* ControlDialog::GetMessageMap() const
{
    static const MessageMap map(CDialogEx::GetMessageMap(), {
                                                                msgmap::Paint(&ControlDialog::OnPaint),
                                                                msgmap::CtlColor(&ControlDialog::OnCtlColor),
                                                            });
    return &map;
}

void ControlDialog::OnPaint()
{
    CDC dc(m_hWnd);
    CRect client;
    GetClientRect(&client);
    // Fills the client area with the dialog's own colour and then puts the previous brush back.
    CBrush* old = dc.SelectObject(&m_background);
    dc.PatBlt(0, 0, client.Width(), client.Height(), PATCOPY);
    dc.SelectObject(old);
    // Then draws the current step image centred in the picture static.
    DrawStepImageCentred(steps, GetDlgItem(kPicture));
}

HBRUSH ControlDialog::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    HBRUSH base = CDialogEx::OnCtlColor(dc, control, kind);
    // Only static controls are coloured here; all other controls get the base brush.
    if (kind != CTLCOLOR_STATIC)
        return base;
    // The clear label gets a see-through brush, so the dialog's own background shows around its
    // text.
    if (control->GetDlgCtrlID() == kClearLabel)
        return SeeThroughBrush(dc);
    // The marker is filled with the finish brush when markerColour equals kFinishColour and with
    // the current brush otherwise, and it still returns the base brush.
    if (control->GetDlgCtrlID() == kMarker)
        FillWithBrush(dc, markerColour == kFinishColour ? &m_finish : &m_current);
    return base;
}
} // namespace qttest
