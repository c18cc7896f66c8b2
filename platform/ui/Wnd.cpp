#include "platform/ui/Wnd.h"

#include "platform/ui/ClassProcs.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Paint.h"
#include "platform/ui/StandIn.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Adds up each ancestor's origin. A child at (5,5) in a parent at (10,20), inside a top-level
// window at (100,100), starts at (115,125) on screen.
POINT ScreenOrigin(HWND window)
{
    POINT origin{window->rect.left, window->rect.top};
    if (window->parent)
    {
        const POINT parent = ScreenOrigin(window->parent);
        origin.x += parent.x;
        origin.y += parent.y;
    }
    return origin;
}

// Device contexts handed out by GetDC until ReleaseDC.
std::vector<std::unique_ptr<CDC>>& WindowDCs()
{
    // Each GetDC adds a CDC here, and it lives until ReleaseDC removes it.
    static std::vector<std::unique_ptr<CDC>> dcs;
    return dcs;
}
} // namespace

void CWndDeleter::operator()(CWnd* wnd) const
{
    delete wnd;
}

CWnd::~CWnd()
{
    // An owned window is destroyed with its whole tree; a borrowed one is only detached, so it
    // outlives this object.
    if (!IsWindow(m_hWnd))
        return;
    if (m_ownsWindow)
        DestroyWindowTree(m_hWnd);
    else
        UnsubclassWindow();
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!IsWindow(window))
        return nullptr;
    if (window->attached)
        return window->attached;
    if (!window->standIn)
        window->standIn = MakeStandIn(window);
    return window->standIn.get();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    // FindChild gives null for a missing id or a dead window.
    return SendMessageW(FindChild(m_hWnd, id), message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A found entry handles the message and its result is returned; without one, the default
    // procedure runs.
    if (const MessageMap* map = GetMessageMap())
        if (const MessageMapEntry* entry = map->Find(message, wParam))
            return entry->handle(*this, message, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

const MessageMap* CWnd::GetMessageMap() const
{
    // An empty map with no base map.
    static const MessageMap map(nullptr, {});
    return &map;
}

int CWnd::GetDlgCtrlID() const
{
    return IsWindow(m_hWnd) ? m_hWnd->id : 0;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(FindChild(m_hWnd, id));
}

CWnd* CWnd::GetParent() const
{
    if (!IsWindow(m_hWnd))
        return nullptr;
    // A child reports its parent and a top-level window its owner; a window without an owner gives
    // null.
    return FromHandle(m_hWnd->parent ? m_hWnd->parent : m_hWnd->owner);
}

BOOL CWnd::DestroyWindow()
{
    return DestroyWindowTree(m_hWnd) ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int cmdShow)
{
    HWND window = m_hWnd;
    if (!IsWindow(window))
        return FALSE;
    // The result is the previous visibility, not success: showing a hidden window returns FALSE.
    const bool wasVisible = window->visible;
    const bool show = cmdShow != SW_HIDE;
    // When nothing changes, no WM_SHOWWINDOW is sent and the backend is not told.
    if (show == wasVisible)
        return wasVisible ? TRUE : FALSE;
    SendMessageW(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window; the state is then left alone.
    if (!IsWindow(window))
        return wasVisible ? TRUE : FALSE;
    window->visible = show;
    // Showing marks the window for painting. Hiding takes the focus away when it is on this window
    // or anything inside it, so keys never reach a hidden control.
    if (show)
        InvalidateWindow(window);
    else if (HWND focus = GetFocusWindow(); focus == window || IsAncestorOf(window, focus))
        SetFocusWindow(nullptr);
    NotifyWindowChanged(window, WindowChange::Visible);
    return wasVisible ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!IsWindow(m_hWnd))
        return FALSE;
    // The result is whether the window was disabled before: enabling a disabled window returns
    // TRUE.
    const bool wasDisabled = !m_hWnd->enabled;
    if (m_hWnd->enabled != (enable != FALSE))
    {
        m_hWnd->enabled = enable != FALSE;
        NotifyWindowChanged(m_hWnd, WindowChange::Enabled);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const
{
    return IsWindow(m_hWnd) && m_hWnd->enabled ? TRUE : FALSE;
}

void CWnd::SetWindowText(LPCTSTR text)
{
    if (!IsWindow(m_hWnd))
        return;
    const std::wstring value = text ? text : L"";
    // Unchanged text sends no notification.
    if (m_hWnd->text == value)
        return;
    m_hWnd->text = value;
    NotifyWindowChanged(m_hWnd, WindowChange::Text);
}

void CWnd::GetWindowText(CString& text) const
{
    text = IsWindow(m_hWnd) ? m_hWnd->text : CString();
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    // The previous icon comes back as the WM_SETICON result.
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(GetFocusWindow());
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!rect)
        return;
    if (!IsWindow(m_hWnd))
    {
        *rect = RECT{};
        return;
    }
    // The position comes from ScreenOrigin and the size from the state's rect. The client rect has
    // the same size at (0,0), so no frame is subtracted.
    const POINT origin = ScreenOrigin(m_hWnd);
    *rect = CRect(origin, CRect(m_hWnd->rect).Size());
}

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!rect)
        return;
    *rect = IsWindow(m_hWnd) ? CRect(CPoint(0, 0), CRect(m_hWnd->rect).Size()) : CRect();
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    if (!point || !IsWindow(m_hWnd))
        return;
    const POINT origin = ScreenOrigin(m_hWnd);
    point->x -= origin.x;
    point->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    if (!rect || !IsWindow(m_hWnd))
        return;
    const POINT origin = ScreenOrigin(m_hWnd);
    static_cast<CRect*>(rect)->OffsetRect(-origin.x, -origin.y);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    // x and y are in the parent's client coordinates for a child and in screen coordinates for a
    // top-level window, as stored in rect.
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER);
    if (repaint && IsWindow(m_hWnd))
        InvalidateWindow(m_hWnd);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    // A null rect does nothing.
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// The z-order window and the flags are ignored and the rectangle is stored as given. An unchanged
// rectangle sends no notification.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT)
{
    if (!IsWindow(m_hWnd))
        return FALSE;
    const CRect rect(CPoint(x, y), CSize(cx, cy));
    if (!(rect == m_hWnd->rect))
    {
        m_hWnd->rect = rect;
        NotifyWindowChanged(m_hWnd, WindowChange::Rect);
    }
    return TRUE;
}

void CWnd::InvalidateRect(LPCRECT, BOOL)
{
    // The rectangle and the erase flag are ignored; the whole window is invalidated.
    InvalidateWindow(m_hWnd);
}

void CWnd::Invalidate(BOOL erase)
{
    InvalidateRect(nullptr, erase);
}

CDC* CWnd::GetDC()
{
    if (!IsWindow(m_hWnd))
        return nullptr;
    // WindowDCs owns the CDC, not the caller. ReleaseDC gives it back and returns 0 for a pointer
    // it did not hand out.
    WindowDCs().push_back(std::make_unique<CDC>(m_hWnd));
    return WindowDCs().back().get();
}

int CWnd::ReleaseDC(CDC* dc)
{
    auto& dcs = WindowDCs();
    const auto it = std::find_if(dcs.begin(), dcs.end(), [dc](const auto& p) { return p.get() == dc; });
    if (it == dcs.end())
        return 0;
    dcs.erase(it);
    return 1;
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    // The result is FALSE only when the exchange reports a failure.
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs)
{
    return StartTimer(m_hWnd, id, elapseMs);
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    return StopTimer(m_hWnd, id) ? TRUE : FALSE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return MessageBoxW(m_hWnd, text, caption, type);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    // Child windows have no system menu. bRevert re-enables Close and returns null, because no
    // menu is handed out then.
    if (!IsWindow(m_hWnd) || m_hWnd->IsChild())
        return nullptr;
    if (bRevert)
    {
        if (!m_hWnd->closeEnabled)
        {
            m_hWnd->closeEnabled = true;
            NotifyWindowChanged(m_hWnd, WindowChange::SystemMenu);
        }
        return nullptr;
    }
    if (!m_hWnd->systemMenu)
        m_hWnd->systemMenu.reset(new CMenu(m_hWnd));
    return m_hWnd->systemMenu.get();
}

BOOL CWnd::SubclassWindow(HWND window)
{
    // Refused when this object already has a window or another object is attached, so one state
    // never has two receivers.
    if (m_hWnd || !IsWindow(window) || window->attached)
        return FALSE;
    m_hWnd = window;
    window->attached = this;
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    HWND window = m_hWnd;
    // Detaches only when this object is the one attached, then forgets the handle either way and
    // returns it.
    if (IsWindow(window) && window->attached == this)
        window->attached = nullptr;
    m_hWnd = nullptr;
    return window;
}

void CWnd::OnPaint() {}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    // The default reply to a control colour request is the button-face brush.
    return GetSysColorBrush(COLOR_BTNFACE);
}

void CWnd::OnShowWindow(BOOL, UINT) {}

void CWnd::OnTimer(UINT_PTR) {}

void CWnd::AttachCreatedWindow(HWND window)
{
    // Setting m_ownsWindow makes the destructor destroy the window tree.
    m_hWnd = window;
    window->attached = this;
    m_ownsWindow = true;
}
