// The version-up page: showing it, the start of the update, and what every step shares.
#include "transfer/VerupDlg.h"

#include "frame/BaseDlg.h"
#include "frame/VersionText.h"
#include "platform/res/StringResource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"

namespace
{

constexpr UINT kConfirmStyle = MB_YESNO | MB_ICONEXCLAMATION;
constexpr UINT kErrorStyle = MB_OK | MB_ICONEXCLAMATION;
// Where the bar stands once the user has confirmed.
constexpr int kConfirmedPosition = 20;

} // namespace

CVerupDlg::CVerupDlg() : CDialogEx(IDD) {}

CBaseDlg* CVerupDlg::Frame() const
{
    // Null when the parent is missing or is not a CBaseDlg; OnShowWindow checks for that, the
    // steps do not.
    return dynamic_cast<CBaseDlg*>(GetParent());
}

void CVerupDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialogEx::OnShowWindow(bShow, nStatus);
    CBaseDlg* frame = Frame();
    // Hiding, or showing without a frame, leaves the texts as they were.
    if (!bShow || frame == nullptr)
        return;
    m_strSeriesName = frame->GetPLCSeriesName();
    m_strNotice = LoadStringW(IDS_VERUP_NOTICE);
    const CString current = FormatVersion(frame->GetPlcStatusPtr()->FirmVer);
    const CString target = RemoveLeadingZero(frame->GetTargetFWVer());
    m_strVersion = LoadFormattedString(IDS_VERSION_LINE, {current, target});
    m_strStatus = LoadStringW(IDS_STATUS_READY);
    // Pushes the four strings to their controls through DoDataExchange.
    UpdateData(FALSE);
}

int CVerupDlg::StartVersionUp()
{
    // Any answer but Yes leaves the page and the frame's buttons untouched.
    if (ShowMessage(IDS_VERUP_CONFIRM, IDS_QUESTION_CAPTION, kConfirmStyle) != IDYES)
        return 1;
    // From here on only the chain's end moves the wizard: the frame closes it on a failure and
    // shows the finish page on success.
    CBaseDlg* frame = Frame();
    frame->SetEnableBtnNext(FALSE);
    frame->SetEnableBtnCancel(FALSE);
    m_ctlProgress.ShowWindow(SW_SHOW);
    SetProgress(kConfirmedPosition);
    ShowStatus(IDS_STATUS_SENDING_FW);
    // The first step runs one tick (kStepMs) later, not now, so the page repaints first.
    StartStep(kTimerSendFirmware);
    return 1;
}

void CVerupDlg::OnTimer(UINT_PTR nIDEvent)
{
    // Read once before dispatch, so the wait and poll steps compare against the bar as it stood at
    // this tick.
    const int position = GetProgress();
    switch (nIDEvent)
    {
    case kTimerSendFirmware:
        SendFirmware();
        break;
    case kTimerRestarting:
        ShowRestarting();
        break;
    case kTimerWaitRestart:
        WaitForRestart(position);
        break;
    case kTimerPoll:
        PollRestartedController(position);
        break;
    case kTimerWebStart:
        PrepareWebContent();
        break;
    case kTimerWebSend:
        // SendWebContent re-arms this same timer after filling the bar, so this timer's tick both
        // sends and finishes, told apart only by the position.
        if (position >= 100)
            Finish();
        else
            SendWebContent();
        break;
    default:
        break;
    }
    CDialogEx::OnTimer(nIDEvent);
}

void CVerupDlg::EndWithFailure()
{
    ShowMessage(IDS_VERUP_FAILED, IDS_VERUP_FAILED_CAPTION, kErrorStyle);
    // The 0 tells the frame the update failed; Finish sends 1.
    EndStep(0);
}

void CVerupDlg::EndStep(WPARAM wParam)
{
    // Sent, not posted, so the frame has handled the end before the step returns; with no frame
    // nothing is reported.
    if (CBaseDlg* frame = Frame())
        frame->SendMessage(WM_VERSIONUP_END, wParam, 0);
}

int CVerupDlg::ShowMessage(UINT textId, UINT captionId, UINT style)
{
    // Returns the button pressed (IDYES, IDRETRY), which StartVersionUp and AskAfterSilence test.
    return ResourceMessageBox(GetSafeHwnd(), textId, LoadStringW(textId), LoadStringW(captionId).c_str(),
                              style);
}

void CVerupDlg::ShowStatus(UINT statusId)
{
    m_strStatus = LoadStringW(statusId);
    UpdateData(FALSE);
}

void CVerupDlg::SetProgress(int position)
{
    m_ctlProgress.SetPos(position);
}

int CVerupDlg::GetProgress()
{
    return m_ctlProgress.GetPos();
}

void CVerupDlg::StartStep(UINT_PTR timerId)
{
    // Arming an id that is already running restarts its one-second period.
    SetTimer(timerId, kStepMs);
}

void CVerupDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Text(dx, IDC_SERIES_NAME, m_strSeriesName);
    DDX_Text(dx, IDC_NOTICE, m_strNotice);
    DDX_Text(dx, IDC_VERSION, m_strVersion);
    DDX_Text(dx, IDC_STATUS, m_strStatus);
    DDX_Control(dx, IDC_PRG_VERUP, m_ctlProgress);
}

const MessageMap* CVerupDlg::GetMessageMap() const
{
    // Built once, chained to the base map; only showing and timers are handled here.
    static const MessageMap map(CDialogEx::GetMessageMap(), {
                                                                msgmap::ShowWindow(&CVerupDlg::OnShowWindow),
                                                                msgmap::Timer(&CVerupDlg::OnTimer),
                                                            });
    return &map;
}
