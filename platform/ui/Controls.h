#pragma once
// The control classes. Each is a CWnd whose methods send the control's messages, so a method call
// and the same message sent by hand do the same.
#include "platform/ui/Wnd.h"

class CButton : public CWnd
{
  public:
    int GetCheck() const;
    void SetCheck(int check);
};

// A button drawn as a link; a click opens its URL with the desktop's program for it.
class CLinkButton : public CButton
{
  public:
    void SetURL(LPCTSTR url);
    // Fits the button to its text; the centring flags move it so its old centre stays.
    void SizeToContent(BOOL verticalCentre = FALSE, BOOL horizontalCentre = FALSE);
};

class CComboBox : public CWnd
{
  public:
    int AddString(LPCTSTR text);
    void ResetContent();
    int GetCount() const;
    int SetCurSel(int index);
    int GetCurSel() const;
    int GetLBTextLen(int index) const;
    void GetLBText(int index, CString& text) const;
};

class CProgressCtrl : public CWnd
{
  public:
    int SetPos(int position);
    int GetPos() const;
};

class CAnimateCtrl : public CWnd
{
  public:
    // Opens clip `id` (type "AVI") from the resource chain.
    BOOL Open(UINT id);
    // Frames `from` to `to` (UINT(-1): the last frame), `repeat` times (UINT(-1): endlessly).
    BOOL Play(UINT from, UINT to, UINT repeat);
    BOOL Stop();
};

class CStatic : public CWnd
{
};
