#pragma once
// The control classes. Each is a CWnd whose methods send the control's messages, so a method call
// and the same message sent by hand do the same.
#include "platform/ui/Wnd.h"

struct PBRANGE
{
    int iLow = 0;
    int iHigh = 0;
};

class CButton : public CWnd
{
  public:
    int GetCheck() const;
    void SetCheck(int check);
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};

// A button drawn as a link; a click opens its URL with the desktop's program for it.
class CLinkButton : public CButton
{
  public:
    void SetURL(LPCTSTR url);
    CString GetURL() const;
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
    void SetRange(short low, short high);
    void SetRange32(int low, int high);
    void GetRange(int& low, int& high) const;
    int SetPos(int position);
    int GetPos() const;
    int OffsetPos(int delta);
};

class CAnimateCtrl : public CWnd
{
  public:
    // Opens clip `id` (type "AVI") from the resource chain.
    BOOL Open(UINT id);
    BOOL Close();
    // Frames `from` to `to` (UINT(-1): the last frame), `repeat` times (UINT(-1): endlessly).
    BOOL Play(UINT from, UINT to, UINT repeat);
    BOOL Stop();
    BOOL IsPlaying() const;
};

class CStatic : public CWnd
{
  public:
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};
