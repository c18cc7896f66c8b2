/*
 * Gives the control classes their methods; most of them wrap one SendMessageW to the control's
 * handle, so the behaviour lives in the class procedures. CLinkButton differs: it writes the URL
 * straight into the window state and asks the backend for its text's size to resize itself.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Backend.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowTree.h"

#include <vector>

namespace
{
LRESULT Send(const CWnd& control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendMessageW(control.m_hWnd, message, wParam, lParam);
}
} // namespace

int CButton::GetCheck() const
{
    return static_cast<int>(Send(*this, BM_GETCHECK));
}

void CButton::SetCheck(int check)
{
    Send(*this, BM_SETCHECK, static_cast<WPARAM>(check));
}

void CLinkButton::SetURL(LPCTSTR url)
{
    // A button not bound to a live window ignores the call.
    if (!IsWindow(m_hWnd))
        return;
    // A null url stores an empty URL, which a click then treats as no link to open.
    m_hWnd->url = url ? url : L"";
    NotifyWindowChanged(m_hWnd, WindowChange::Url);
}

void CLinkButton::SizeToContent(BOOL verticalCentre, BOOL horizontalCentre)
{
    if (!IsWindow(m_hWnd))
        return;
    const SIZE text = CurrentUiBackend().TextExtent(m_hWnd, m_hWnd->text);
    const CRect old(m_hWnd->rect);
    // The old top-left is kept; the offsets below shift it by half the size difference, so an old
    // width of 100 with a text width of 60 moves the button right by 20.
    CRect fitted(old.TopLeft(), CSize(text.cx, text.cy));
    if (horizontalCentre)
        fitted.OffsetRect((old.Width() - fitted.Width()) / 2, 0);
    if (verticalCentre)
        fitted.OffsetRect(0, (old.Height() - fitted.Height()) / 2);
    MoveWindow(fitted);
}

int CComboBox::AddString(LPCTSTR text)
{
    return static_cast<int>(Send(*this, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

void CComboBox::ResetContent()
{
    Send(*this, CB_RESETCONTENT);
}

int CComboBox::GetCount() const
{
    return static_cast<int>(Send(*this, CB_GETCOUNT));
}

int CComboBox::SetCurSel(int index)
{
    return static_cast<int>(Send(*this, CB_SETCURSEL, static_cast<WPARAM>(index)));
}

int CComboBox::GetCurSel() const
{
    // Without a live window the answer is CB_ERR and no message is sent.
    return IsWindow(m_hWnd) ? static_cast<int>(Send(*this, CB_GETCURSEL)) : CB_ERR;
}

int CComboBox::GetLBTextLen(int index) const
{
    return IsWindow(m_hWnd) ? static_cast<int>(Send(*this, CB_GETLBTEXTLEN, static_cast<WPARAM>(index)))
                            : CB_ERR;
}

void CComboBox::GetLBText(int index, CString& text) const
{
    // A negative length (CB_ERR for a bad index or no window) leaves the text empty.
    const int length = GetLBTextLen(index);
    if (length < 0)
    {
        text.clear();
        return;
    }
    // One element more for the terminator that the procedure writes after the characters.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    Send(*this, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    text.assign(buffer.data(), static_cast<std::size_t>(length));
}

int CProgressCtrl::SetPos(int position)
{
    return static_cast<int>(Send(*this, PBM_SETPOS, static_cast<WPARAM>(position)));
}

int CProgressCtrl::GetPos() const
{
    return static_cast<int>(Send(*this, PBM_GETPOS));
}

BOOL CAnimateCtrl::Open(UINT id)
{
    // The id travels as an integer resource in LPARAM, the only form the animation procedure
    // opens.
    return static_cast<BOOL>(Send(*this, ACM_OPEN, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEW(id))));
}

BOOL CAnimateCtrl::Play(UINT from, UINT to, UINT repeat)
{
    // Each end is cut to 16 bits, so UINT(-1) as `to` becomes 0xFFFF, the value meaning the last
    // frame.
    return static_cast<BOOL>(
        Send(*this, ACM_PLAY, repeat, MAKELPARAM(static_cast<WORD>(from), static_cast<WORD>(to))));
}

BOOL CAnimateCtrl::Stop()
{
    return static_cast<BOOL>(Send(*this, ACM_STOP));
}
