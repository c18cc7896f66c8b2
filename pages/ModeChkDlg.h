#pragma once
// The wizard's third page: the instruction to put the controller into the right mode, confirmed
// with a check box. Only shown when the connection page's first option is chosen.
#include "frame/ResourceIds.h"
#include "platform/ui/Dialog.h"

class CModeChkDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = IDD_MODECHK_DLG;

    CModeChkDlg() : CDialogEx(IDD) {}
};
