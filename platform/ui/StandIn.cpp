/*
 * Builds the object that stands in for a window that has no object of its own. NewObjectFor picks
 * the control class that matches the window's kind. MakeStandIn binds it to the handle and owns it
 * through CWndDeleter.
 */
#include "platform/ui/StandIn.h"

#include "platform/ui/Controls.h"
#include "platform/ui/ToolTip.h"

namespace
{
CWnd* NewObjectFor(WindowKind kind)
{
    switch (kind)
    {
    case WindowKind::Button:
        return new CButton;
    case WindowKind::Link:
        return new CLinkButton;
    case WindowKind::ComboBox:
        return new CComboBox;
    case WindowKind::Static:
        return new CStatic;
    case WindowKind::Progress:
        return new CProgressCtrl;
    case WindowKind::Animate:
        return new CAnimateCtrl;
    case WindowKind::ToolTip:
        return new CToolTipCtrl;
    case WindowKind::Window:
    case WindowKind::Dialog:
        break;
    }
    // Plain windows and dialogs, and any kind not listed, get a bare CWnd.
    return new CWnd;
}
} // namespace

std::unique_ptr<CWnd, CWndDeleter> MakeStandIn(HWND window)
{
    std::unique_ptr<CWnd, CWndDeleter> object(NewObjectFor(window->kind));
    object->m_hWnd = window;
    return object;
}
