/*
 * Creates a tool tip window in the window tree and stores each tool's tip text on that tool
 * window's own state, not on the tip control. Create must succeed before AddTool, because AddTool
 * refuses while the control has no live window.
 */
#include "platform/ui/ToolTip.h"

#include "platform/res/StringResource.h"
#include "platform/ui/WindowTree.h"

#include <memory>

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    if (IsWindow(m_hWnd) || !parent || !IsWindow(parent->m_hWnd))
        return FALSE;
    auto state = std::make_unique<WindowState>();
    state->className = L"tooltips_class32";
    state->kind = WindowKind::ToolTip;
    state->style = WS_POPUP | style;
    HWND window = AddWindow(std::move(state), nullptr, parent->m_hWnd);
    AttachCreatedWindow(window);
    NotifyWindowChanged(window, WindowChange::Created);
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, LPCTSTR text)
{
    if (!IsWindow(m_hWnd) || !tool || !IsWindow(tool->m_hWnd))
        return FALSE;
    // A null text stores an empty tip, and the backend is told as for any other tip change.
    tool->m_hWnd->toolTip = text ? text : L"";
    NotifyWindowChanged(tool->m_hWnd, WindowChange::ToolTip);
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, UINT textId)
{
    return AddTool(tool, LoadStringW(textId).c_str());
}

void CToolTipCtrl::RelayEvent(LPMSG) {}
