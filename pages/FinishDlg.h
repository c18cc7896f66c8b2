#pragma once
// The wizard's last page: the outcome of the update, the controller's model and the version it
// had before with the version it was brought to.
#include "frame/ResourceIds.h"
#include "platform/ui/Dialog.h"

class CFinishDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = IDD_FINISH_DLG;

    CFinishDlg() : CDialogEx(IDD) {}

    // Shown: the texts are made again from the frame's state. Hidden: nothing changes.
    void OnShowWindow(BOOL bShow, UINT nStatus);

    const MessageMap* GetMessageMap() const override;

    CString m_strPlcName; // 8039: the model name
    CString m_strResult;  // 8026: the version before and the target version

  protected:
    void DoDataExchange(CDataExchange* dx) override;
};
