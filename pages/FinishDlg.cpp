/*
 * Refills the last page each time it is shown: the model name comes from the frame, and the
 * version line is formatted from the status record's firmware version and the frame's target
 * version. UpdateData(FALSE) then writes both members into their controls through DoDataExchange.
 */
#include "pages/FinishDlg.h"

#include "frame/BaseDlg.h"
#include "frame/VersionText.h"
#include "platform/res/StringResource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageMap.h"

void CFinishDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialogEx::OnShowWindow(bShow, nStatus);
    auto* frame = dynamic_cast<CBaseDlg*>(GetParent());
    // Without the wizard frame as parent, the texts stay as they were; the base call above runs in
    // every case.
    if (!bShow || frame == nullptr)
        return;
    m_strPlcName = frame->GetPLCSeriesName();
    // The status record still holds what the connection page read: the version before the update.
    const CString current = FormatVersion(frame->GetPlcStatusPtr()->FirmVer);
    const CString target = RemoveLeadingZero(frame->GetTargetFWVer());
    m_strResult = LoadFormattedString(IDS_VERSION_LINE, {current, target});
    UpdateData(FALSE);
}

void CFinishDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Text(dx, IDC_SERIES_NAME, m_strPlcName);
    DDX_Text(dx, IDC_VERSION, m_strResult);
}

const MessageMap* CFinishDlg::GetMessageMap() const
{
    static const MessageMap map(CDialogEx::GetMessageMap(), {
                                                                msgmap::ShowWindow(&CFinishDlg::OnShowWindow),
                                                            });
    return &map;
}
