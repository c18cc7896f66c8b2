#pragma once
// The wizard's third page: the instruction to put the controller into the right mode, shown as a
// clip, and the box with which the user confirms it. Next is enabled only while the box is
// ticked. Only shown when the connection page's first option is chosen.
#include "frame/ResourceIds.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CModeChkDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = IDD_MODECHK_DLG;

    CModeChkDlg() : CDialogEx(IDD) {}

    // Opens the clip; it plays only while the page shows.
    BOOL OnInitDialog() override;
    // Shown: the clip plays endlessly and the box has the focus. Hidden: the clip stops.
    void OnShowWindow(BOOL bShow, UINT nStatus);
    // The box decides: Next is enabled exactly while it is ticked.
    void OnBnClickedModeConfirm();

    const MessageMap* GetMessageMap() const override;

    CAnimateCtrl m_aniModeChk; // 8020
    CButton m_chkModeConfirm;  // 8025

  protected:
    void DoDataExchange(CDataExchange* dx) override;
};
