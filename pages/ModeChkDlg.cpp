/*
 * Ties the mode check page's clip to the page's visibility and its confirmation box to the frame's
 * Next. The clip opened at initialization plays while the page is shown and stops when it is
 * hidden, and each click reads the box's tick state from the control itself.
 */
#include "pages/ModeChkDlg.h"

#include "frame/BaseDlg.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageMap.h"

namespace
{
// Play from the first frame to the last, again and again.
constexpr UINT kFirstFrame = 0;
constexpr UINT kLastFrame = static_cast<UINT>(-1);
constexpr UINT kEndlessly = static_cast<UINT>(-1);
} // namespace

BOOL CModeChkDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_aniModeChk.Open(IDR_ANIMATION);
    UpdateData(FALSE);
    return TRUE;
}

void CModeChkDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialogEx::OnShowWindow(bShow, nStatus);
    if (bShow)
    {
        m_aniModeChk.Play(kFirstFrame, kLastFrame, kEndlessly);
        // The focus goes to the box, so the keyboard can tick it at once.
        GotoDlgCtrl(&m_chkModeConfirm);
    }
    else
    {
        m_aniModeChk.Stop();
    }
}

void CModeChkDlg::OnBnClickedModeConfirm()
{
    // When the parent is not the wizard frame, a click changes nothing.
    if (auto* frame = dynamic_cast<CBaseDlg*>(GetParent()))
        frame->SetEnableBtnNext(m_chkModeConfirm.GetCheck() == BST_CHECKED ? TRUE : FALSE);
}

void CModeChkDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_ANIMATION, m_aniModeChk);
    DDX_Control(dx, IDC_CHK_MODE_CONFIRM, m_chkModeConfirm);
}

const MessageMap* CModeChkDlg::GetMessageMap() const
{
    static const MessageMap map(
        CDialogEx::GetMessageMap(),
        {
            msgmap::ShowWindow(&CModeChkDlg::OnShowWindow),
            msgmap::Command(BN_CLICKED, IDC_CHK_MODE_CONFIRM, &CModeChkDlg::OnBnClickedModeConfirm),
        });
    return &map;
}
