#pragma once
// CWnd: the C++ object through which the tool's code reaches a window of the model. A CWnd is
// bound to at most one window (m_hWnd); the window's state lives in the model, so every object
// bound to the same window sees the same state. Messages reach the bound object's message map
// first and the window's class behaviour (DefWindowProc) after that.
#include "platform/ui/Geometry.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WinUser.h"

class CDataExchange;
class CDC;
class CMenu;
class MessageMap;

class CWnd
{
  public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    // The object that receives the window's messages: the bound object or the window's own
    // stand-in. Null for a window that does not exist.
    static CWnd* FromHandle(HWND window);
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's class behaviour: what a dialog, button, list ... does with the message.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Sees posted messages for this window and its children before they are dispatched; TRUE
    // means handled (not dispatched).
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual const MessageMap* GetMessageMap() const;

    // Tree.
    int GetDlgCtrlID() const;
    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const;
    virtual BOOL DestroyWindow();

    // State.
    BOOL ShowWindow(int cmdShow);
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    HICON SetIcon(HICON icon, BOOL bigIcon);
    static CWnd* GetFocus();

    // Geometry, in pixels.
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);

    // Painting.
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void Invalidate(BOOL erase = TRUE);
    CDC* GetDC();
    int ReleaseDC(CDC* dc);

    // Data exchange between members and controls.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx);

    // Timers of this window.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs);
    BOOL KillTimer(UINT_PTR id);

    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);
    // The window's system menu (only top-level windows have one); bRevert resets it to the
    // default and returns null.
    CMenu* GetSystemMenu(BOOL bRevert) const;

    // Binding to a window that exists already (DDX_Control does this). FALSE when this object is
    // bound already or another object is bound to the window.
    BOOL SubclassWindow(HWND window);
    HWND UnsubclassWindow();

  protected:
    // The default handling of the messages that message maps name: the layer's own behaviour.
    void OnPaint();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor);
    void OnShowWindow(BOOL show, UINT status);
    void OnTimer(UINT_PTR id);

    // Binds this object to a window it created; destroying the object destroys the window.
    void AttachCreatedWindow(HWND window);

  private:
    bool m_ownsWindow = false;
};

// Plain functions on window handles.
BOOL IsWindow(HWND window);
