#pragma once
// The wizard's first page: what the user prepares before the update, confirmed with a check box.
#include "frame/ResourceIds.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CPreSetupDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = IDD_PRESETUP_DLG;

    CPreSetupDlg() : CDialogEx(IDD) {}

    // Confirmation check box 8040; the frame clears it when the user leaves the page with Next.
    CButton m_chkPrepared;

  protected:
    void DoDataExchange(CDataExchange* dx) override;
};
