#pragma once
// The wizard's first page: the firmware versions this tool installs, links to the manuals in the
// user's language, and the box with which the user confirms the preparations. Next is enabled
// only while the box is ticked.
#include "frame/ResourceIds.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CPreSetupDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = IDD_PRESETUP_DLG;

    CPreSetupDlg() : CDialogEx(IDD) {}
    // Gives up the themed look that the page chose.
    ~CPreSetupDlg() override;

    BOOL OnInitDialog() override;
    // The box decides: Next is enabled exactly while it is ticked.
    void OnBnClickedPrepared();

    const MessageMap* GetMessageMap() const override;

    CString m_strTargetVer;   // 8013: the V4 target version line
    CString m_strLCTargetVer; // 8038: the LC target version line
    CLinkButton m_lnkManual;  // 8014: the version-up manual
    CLinkButton m_lnkEtex;    // 8033: the second manual
    CLinkButton m_lnkPr01;    // 8036: the third manual
    // Confirmation check box 8040; the frame clears it when the user leaves the page with Next.
    CButton m_chkPrepared;

  protected:
    void DoDataExchange(CDataExchange* dx) override;

  private:
    void SetManualLinks();
};
