#pragma once
// The wizard's last page: the outcome of the update.
#include "frame/ResourceIds.h"
#include "platform/ui/Dialog.h"

class CFinishDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = IDD_FINISH_DLG;

    CFinishDlg() : CDialogEx(IDD) {}
};
