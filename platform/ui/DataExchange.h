#pragma once
// Data exchange between a dialog's members and its controls (UpdateData calls DoDataExchange):
// saving copies control state into the members, loading copies the members into the controls.
#include "platform/ui/Wnd.h"

class CDataExchange
{
  public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
    {
    }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The dialog's control `id`; a missing control fails the exchange.
    HWND PrepareCtrl(int id);
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }

  private:
    bool m_failed = false;
};

// Binds `control` to the dialog's control `id` (once; later exchanges leave the binding alone).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// The control's text.
void DDX_Text(CDataExchange* dx, int id, CString& value);
// The radio group that starts at control `id` (which carries WS_GROUP): the index of the checked
// button among the group's radio buttons, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
