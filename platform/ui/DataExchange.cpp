/*
 * Implements the exchange helpers on top of PrepareCtrl, which finds a control by id and marks the
 * exchange failed when it is absent. Each helper then returns quietly, so a caller learns of a
 * missing control only through Failed().
 */
#include "platform/ui/DataExchange.h"

#include "platform/ui/Groups.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowTree.h"

HWND CDataExchange::PrepareCtrl(int id)
{
    HWND control = m_pDlgWnd ? FindChild(m_pDlgWnd->m_hWnd, id) : nullptr;
    if (!control)
        Fail();
    return control;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // An object that is already bound is left alone, so repeated exchanges do not rebind it.
    if (control.m_hWnd)
        return;
    HWND window = dx->PrepareCtrl(id);
    if (window && !control.SubclassWindow(window))
        dx->Fail(); // another object is bound to that control
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    HWND window = dx->PrepareCtrl(id);
    if (!window)
        return;
    CWnd* control = CWnd::FromHandle(window);
    if (dx->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value.c_str());
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    HWND leader = dx->PrepareCtrl(id);
    if (!leader)
        return;
    const auto group = RadioButtonsOfGroup(leader);
    if (dx->m_bSaveAndValidate)
    {
        // When several are checked the last index wins; when none is, -1 remains.
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i]->check == BST_CHECKED)
                value = static_cast<int>(i);
        return;
    }
    for (std::size_t i = 0; i < group.size(); ++i)
        SendMessageW(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
}
