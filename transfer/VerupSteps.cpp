// The timer steps of the version-up page. Each step kills its own timer, does its work, and arms
// the timer of the next step, so that exactly one timer is armed at a time; only the restart wait
// and the polling keep their timer running over several ticks. Every port operation opens the port
// and closes it again.
#include "comm/ResultCodes.h"
#include "frame/BaseDlg.h"
#include "frame/TargetTables.h"
#include "platform/res/StringResource.h"
#include "platform/sys/PrivateFile.h"
#include "platform/ui/MessageLoop.h"
#include "transfer/RomFile.h"
#include "transfer/VerupDlg.h"

#include <algorithm>
#include <cstdint>

namespace
{

constexpr UINT kErrorStyle = MB_OK | MB_ICONEXCLAMATION;
constexpr UINT kRetryStyle = MB_RETRYCANCEL | MB_ICONEXCLAMATION;
constexpr UINT kDoneStyle = MB_OK | MB_ICONINFORMATION;

// Progress positions of the steps.
constexpr int kFirmwareSentPosition = 30;
constexpr int kRestartingPosition = 40;
// The restart wait moves the bar by this much per tick until it reaches the polling position:
// 21 ticks from 40 to 80.
constexpr int kRestartStep = 2;
constexpr int kPollingPosition = 80;
// The first polling series moves the bar by one per unanswered poll up to here, then asks.
constexpr int kPollingLastPosition = 90;
// Polls of a series the user asked for with Retry, after the first one of it.
constexpr int kRetryPolls = 10;
constexpr int kWebStartPosition = 0;
constexpr int kWebSendPosition = 10;
constexpr int kDonePosition = 100;

struct FirmwareImage
{
    const void* data;
    DWORD size;
};

// The image for the target generation; a null image for a generation without one.
FirmwareImage ImageOfGeneration(CBaseDlg& frame, const CString& generation)
{
    if (generation == kGenerationV4)
        return {frame.GetFWUpdateDataPtr(), frame.GetFWUpdateDataSize()};
    if (generation == kGenerationV3)
        return {frame.GetV3FWUpdateDataPtr(), frame.GetV3FWUpdateDataSize()};
    if (generation == kGenerationLC)
        return {frame.GetLCFWUpdateDataPtr(), frame.GetLCFWUpdateDataSize()};
    return {nullptr, 0};
}

// "04.40" as the controller reports it: "0440".
CString WithoutPoints(CString version)
{
    version.erase(std::remove(version.begin(), version.end(), L'.'), version.end());
    return version;
}

} // namespace

void CVerupDlg::SendFirmware()
{
    KillTimer(kTimerSendFirmware);
    CBaseDlg& frame = *Frame();
    const FirmwareImage image = ImageOfGeneration(frame, frame.GetTargetFWVerInfo());
    if (image.data == nullptr)
    {
        ShowMessage(IDS_UNSUPPORTED_PLC, IDS_UNSUPPORTED_PLC_CAPTION, kErrorStyle);
        EndStep(0);
        return;
    }
    CComManager& link = *frame.GetComPortPtr();
    if (link.OpenPort(*frame.GetPortPtr()) != kResultOk)
    {
        EndWithFailure();
        return;
    }
    const int result = link.SendBinaryImage(image.size, static_cast<const unsigned char*>(image.data));
    link.ClosePort();
    if (result != kResultOk)
    {
        EndWithFailure();
        return;
    }
    SetProgress(kFirmwareSentPosition);
    UpdateData(FALSE);
    StartStep(kTimerRestarting);
}

void CVerupDlg::ShowRestarting()
{
    KillTimer(kTimerRestarting);
    SetProgress(kRestartingPosition);
    ShowStatus(IDS_STATUS_RESTARTING);
    StartStep(kTimerWaitRestart);
}

void CVerupDlg::WaitForRestart(int position)
{
    if (position < kPollingPosition)
    {
        SetProgress(position + kRestartStep);
        return;
    }
    KillTimer(kTimerWaitRestart);
    SetProgress(kPollingPosition);
    ShowStatus(IDS_STATUS_WAITING);
    StartStep(kTimerPoll);
}

void CVerupDlg::PollRestartedController(int position)
{
    CBaseDlg& frame = *Frame();
    CComManager& link = *frame.GetComPortPtr();
    // A record of its own: the frame's keeps what the controller reported before the update.
    stPlcStatus status;
    int result = link.OpenPort(*frame.GetPortPtr());
    if (result == kResultOk)
    {
        result = link.ReadPlcInfo(status);
        link.ClosePort();
    }
    if (result != kResultOk)
    {
        if (position < kPollingLastPosition)
            SetProgress(position + 1);
        else if (m_bRetryArmed == 1 && m_nRetryCount < kRetryPolls)
            ++m_nRetryCount;
        else
            AskAfterSilence();
        return;
    }
    SetProgress(kDonePosition);
    KillTimer(kTimerPoll);
    m_nRetryCount = 0;
    m_bRetryArmed = 0;
    GoOnAfterRestart(status);
}

void CVerupDlg::AskAfterSilence()
{
    KillTimer(kTimerPoll);
    m_nRetryCount = 0;
    m_bRetryArmed = 0;
    if (ShowMessage(IDS_NO_ANSWER_AFTER_RESTART, IDS_NO_ANSWER_AFTER_RESTART_CAPTION, kRetryStyle) == IDRETRY)
    {
        m_bRetryArmed = 1;
        StartStep(kTimerPoll);
        return;
    }
    EndStep(0);
}

void CVerupDlg::GoOnAfterRestart(const stPlcStatus& status)
{
    // A failed restore does not stop the update; the final message says so.
    RestoreWordAreas();
    CBaseDlg& frame = *Frame();
    if (WithoutPoints(frame.GetTargetFWVer()) != status.FirmVer)
    {
        EndWithFailure();
        return;
    }
    if (frame.GetPLCWebFlag() != 1)
    {
        Finish();
        return;
    }
    SetProgress(kWebStartPosition);
    ShowStatus(IDS_STATUS_WEB_START);
    StartStep(kTimerWebStart);
}

void CVerupDlg::RestoreWordAreas()
{
    m_nRestoreResult = kResultOk;
    CBaseDlg& frame = *Frame();
    if (frame.GetBkupWLWR() == 0)
        return;
    CComManager& link = *frame.GetComPortPtr();
    m_nRestoreResult = link.OpenPort(*frame.GetPortPtr());
    if (m_nRestoreResult != kResultOk)
        return;
    m_nRestoreResult = link.RestoreWLWR();
    link.ClosePort();
    // The kept file goes only once the areas are back; a failed restore leaves it for a later
    // "--restore-link-areas".
    if (m_nRestoreResult == kResultOk && !frame.GetBkupFile().empty())
    {
        RemoveFileDurably(frame.GetBkupFile());
        frame.SetBkupFile({});
    }
}

void CVerupDlg::PrepareWebContent()
{
    KillTimer(kTimerWebStart);
    ShowStatus(IDS_STATUS_WEB_SENDING);
    CBaseDlg& frame = *Frame();
    if (WriteROMFile(frame.GetWebFileDataSize(),
                     static_cast<const unsigned char*>(frame.GetWebFileDataPtr())) != kResultOk)
    {
        EndWithFailure();
        return;
    }
    SetProgress(kWebSendPosition);
    UpdateData(FALSE);
    StartStep(kTimerWebSend);
}

void CVerupDlg::SendWebContent()
{
    KillTimer(kTimerWebSend);
    ShowStatus(IDS_STATUS_WEB_SENDING);
    CBaseDlg& frame = *Frame();
    CComManager& link = *frame.GetComPortPtr();
    if (link.OpenPort(*frame.GetPortPtr()) != kResultOk)
    {
        // The transfer never starts, so nothing else would remove the work file.
        DeleteROMFile();
        EndWithFailure();
        return;
    }
    const int result = SendWebBlocks();
    link.ClosePort();
    if (result != kResultOk)
    {
        EndWithFailure();
        return;
    }
    SetProgress(kDonePosition);
    UpdateData(FALSE);
    // The next tick finds the bar full and finishes.
    StartStep(kTimerWebSend);
}

int CVerupDlg::SendWebBlocks()
{
    CComManager& link = *Frame()->GetComPortPtr();
    const int base = GetProgress();
    const double factor = (kDonePosition - base) / 100.0;
    int percent = 0;
    for (std::uint16_t block = 1;; ++block)
    {
        const int result = link.SendWebBlock(block, percent);
        if (result != kResultOk)
            return result;
        const int position = base + static_cast<int>(percent * factor);
        if (position > GetProgress())
        {
            SetProgress(position);
            UpdateData(FALSE);
            // The transfer takes a while: the window stays responsive between blocks.
            PumpWaitingMessages();
        }
        if (percent > 99)
            return kResultOk;
    }
}

void CVerupDlg::Finish()
{
    KillTimer(kTimerWebSend);
    CBaseDlg& frame = *Frame();
    if (m_nRestoreResult != kResultOk)
        ShowMessage(IDS_RESTORE_FAILED, IDS_RESTORE_FAILED_CAPTION, kErrorStyle);
    else if (frame.GetManClrCalcErr() != 0)
        ShowMessage(IDS_CLEAR_BY_HAND, IDS_CLEAR_BY_HAND_CAPTION, kErrorStyle);
    else
        ShowMessage(IDS_VERUP_DONE, IDS_VERUP_DONE_CAPTION, kDoneStyle);
    EndStep(1);
}
