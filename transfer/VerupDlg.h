#pragma once
// The wizard's fourth page: the version-up itself, started by the frame's Next.
#include "frame/ResourceIds.h"
#include "platform/ui/Dialog.h"

class CVerupDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = IDD_VERUP_DLG;

    CVerupDlg() : CDialogEx(IDD) {}

    // Asks the user to confirm and runs the update, which ends its step with WM_VERSIONUP_END.
    // Always 1.
    int StartVersionUp();
};
