// The connection procedure: the controller's status, which firmware it takes and whether it needs
// it, the user's confirmation, the preparations the controller's state calls for, and the switch
// into firmware-update mode. Every step on the controller opens the port and closes it again.
#include "comm/LinkAreaBackup.h"
#include "comm/ResultCodes.h"
#include "frame/BaseDlg.h"
#include "frame/VersionText.h"
#include "frame/WizardMessages.h"
#include "pages/ConnectDlg.h"
#include "pages/VersionValues.h"
#include "platform/res/StringResource.h"
#include "platform/ui/MessageBox.h"

namespace
{

constexpr UINT kProgressPeriodMs = 500;

constexpr UINT kNoticeStyle = MB_OK | MB_ICONINFORMATION;
constexpr UINT kQuestionStyle = MB_YESNO | MB_ICONEXCLAMATION;
constexpr UINT kV3QuestionStyle = MB_YESNO | MB_ICONINFORMATION;
constexpr UINT kConfirmationStyle = MB_OKCANCEL | MB_ICONINFORMATION;

// Firmware 3.20 to 3.22 gets the settings check before the update.
constexpr int kSettingsCheckFirst = 0x320;
constexpr int kSettingsCheckLast = 0x322;

// What block 01 of the status reports about the controller's settings.
constexpr int kCalcErrorSetting = 1;
constexpr int kErrorSettings = 2;

const std::wstring kUnknownGeneration = L"UnKnown";
const std::wstring kV3Generation = L"V3";
const std::wstring kV2Generation = L"V2";

// The generation of the firmware a controller runs, from the second digit of its version.
std::wstring GenerationOfDigit(int digit)
{
    if (digit >= 4)
        return L"V4";
    if (digit == 3)
        return L"V3";
    if (digit == 2)
        return L"V2";
    return kUnknownGeneration;
}

} // namespace

void CConnectDlg::StartProgressTimer()
{
    SetTimer(kProgressTimer, kProgressPeriodMs);
}

void CConnectDlg::StopProgressTimer()
{
    KillTimer(kProgressTimer);
}

int CConnectDlg::ShowMessage(UINT textId, UINT captionId, UINT style, const std::vector<std::wstring>& args)
{
    const std::wstring text = args.empty() ? LoadStringW(textId) : LoadFormattedString(textId, args);
    return ResourceMessageBox(GetSafeHwnd(), textId, text, LoadStringW(captionId).c_str(), style);
}

int CConnectDlg::Fail(UINT textId, UINT captionId)
{
    StopProgressTimer();
    ShowMessage(textId, captionId, kErrorStyle);
    return 0;
}

bool CConnectDlg::Ask(UINT textId, UINT style, int goOn, const std::vector<std::wstring>& args)
{
    // A box runs a message loop: a running timer would fill the bar and end the step meanwhile.
    StopProgressTimer();
    if (ShowMessage(textId, IDS_QUESTION_CAPTION, style, args) != goOn)
        return false;
    StartProgressTimer();
    return true;
}

template <class Call> int CConnectDlg::OnOpenPort(Call call)
{
    CComManager& link = *Frame().GetComPortPtr();
    const int opened = link.OpenPort(*Frame().GetPortPtr());
    if (opened != kResultOk)
        return opened;
    const int result = call(link);
    link.ClosePort();
    return result;
}

void CConnectDlg::EnterProgressMode()
{
    for (CWnd* control : {static_cast<CWnd*>(&m_cmbPort), static_cast<CWnd*>(&m_btnRefresh),
                          static_cast<CWnd*>(&m_rdoOption1), static_cast<CWnd*>(&m_rdoOption2)})
        control->EnableWindow(FALSE);
    Frame().SetEnableBtnBack(FALSE);
    Frame().SetEnableBtnNext(FALSE);
    Frame().SetEnableBtnCancel(FALSE);
    ShowProgressMode(SW_SHOW);
    StartProgressTimer();
    InvalidateRect(nullptr, FALSE);
}

int CConnectDlg::ConnectPlc()
{
    CBaseDlg& frame = Frame();
    CComManager& link = *frame.GetComPortPtr();
    stPlcStatus& status = *frame.GetPlcStatusPtr();

    // The port stays open from here to the end of the status reads.
    const int opened = link.OpenPort(*frame.GetPortPtr());
    if (opened != kResultOk)
    {
        // Nothing on the page has changed yet.
        ShowMessage(opened == kResultPortInUse ? IDS_PORT_IN_USE : IDS_PORT_NOT_OPENED, IDS_PORT_CAPTION,
                    kErrorStyle);
        return 0;
    }

    EnterProgressMode();

    int read = link.ReadStatusRT(status);
    if (read == kResultOk)
        read = link.ReadPlcInfo(status);
    link.ClosePort();
    if (read == kResultErrorReply42)
    {
        // The controller named its kind in its error reply: nothing more to ask or prepare, the
        // next tick ends the step.
        m_prgConnect.SetPos(kProgressFull);
        return 1;
    }
    if (read == kResultUnsupportedPlc)
        return Fail(IDS_UNSUPPORTED_PLC, IDS_UNSUPPORTED_PLC_CAPTION);
    if (read != kResultOk)
        return Fail(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION);

    // The generation the controller's kind can be brought to, and its version.
    const std::wstring target = frame.GetTargetFWVerInfo();
    if (target == kUnknownGeneration)
        return Fail(IDS_UNSUPPORTED_PLC, IDS_UNSUPPORTED_PLC_CAPTION);
    const std::wstring targetVersion = frame.GetTargetFWVer();
    if (target == kV3Generation &&
        !Ask(IDS_V3_QUESTION, kV3QuestionStyle, IDYES, {RemoveLeadingZero(targetVersion)}))
        return 0;

    const int current = VersionCompareValue(status.FirmVer);
    if (VersionCompareValue(targetVersion) < current)
    {
        // The controller's firmware is newer than the one this tool brings: the wizard ends.
        StopProgressTimer();
        ShowMessage(IDS_FIRMWARE_NEWER, IDS_FIRMWARE_NEWER_CAPTION, kNoticeStyle);
        frame.SendMessage(WM_MODECHG_END, 0, 0);
        return 1;
    }

    if (!Ask(IDS_CONNECT_CONFIRM, kConfirmationStyle, IDOK,
             {frame.GetPLCSeriesName(), FormatVersion(status.FirmVer), RemoveLeadingZero(targetVersion)}))
        return 0;

    if (link.m_nPlcKind != kPlcKindLC && current >= kSettingsCheckFirst && current <= kSettingsCheckLast &&
        !CheckSettings())
        return 0;

    TakeCurrentGeneration();
    if (!PrepareController())
        return 0;

    const std::wstring generation = *frame.GetVerInfoPtr();
    if (OnOpenPort([&](CComManager& port) { return port.EnterFWUpdateMode(generation, targetVersion); }) !=
        kResultOk)
        return Fail(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION);
    // The timer goes on; the step ends when the bar is full.
    return 1;
}

int CConnectDlg::CheckSettings()
{
    CBaseDlg& frame = Frame();
    if (!Ask(IDS_SETTINGS_QUESTION, kQuestionStyle, IDYES))
        return 0;
    stPlcInfoEx info;
    if (OnOpenPort([&](CComManager& port) { return port.ReadPlcInfoEx(info); }) != kResultOk)
        return Fail(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION);
    if (info.nInfo2 == kCalcErrorSetting)
    {
        if (!Ask(IDS_CALC_ERROR_QUESTION, kQuestionStyle, IDYES))
            return 0;
        frame.SetManClrCalcErr(1);
    }
    if (info.nInfo2 == kErrorSettings && info.nInfo3 == kErrorSettings)
    {
        if (!Ask(IDS_ERROR_SETTINGS_QUESTION, kQuestionStyle, IDYES))
            return 0;
        frame.SetManClrCalcErr(1);
    }
    // A user who is to clear the error by hand keeps the settings as they are; so does a retry
    // after such an answer.
    if (frame.GetManClrCalcErr() == 0 &&
        OnOpenPort([](CComManager& port) { return port.SendSHRS(); }) != kResultOk)
        return Fail(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION);
    return 1;
}

void CConnectDlg::TakeCurrentGeneration()
{
    CBaseDlg& frame = Frame();
    // The generation of the firmware the controller runs now, which the update-mode switch needs;
    // it may differ from the one the controller is brought to.
    *frame.GetVerInfoPtr() =
        frame.GetComPortPtr()->m_nPlcKind == kPlcKindLC
            ? std::wstring(L"LC")
            : GenerationOfDigit(VersionGenerationDigit(frame.GetPlcStatusPtr()->FirmVer));
}

int CConnectDlg::PrepareController()
{
    CBaseDlg& frame = Frame();
    const bool running = frame.GetPlcStatusPtr()->RunFlag == 1;
    if (*frame.GetVerInfoPtr() == kV2Generation)
    {
        // The oldest firmware cannot switch its mode from here; its word areas are saved instead,
        // so that the version-up page can write them back.
        if (running)
            return Fail(IDS_V2_RUNNING, IDS_V2_RUNNING_CAPTION);
        if (OnOpenPort([](CComManager& port) { return port.BackupWLWR(); }) != kResultOk)
            return Fail(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION);
        // Memory alone would lose the areas to a failed restore or a program that stops before it:
        // without the file on disk the update does not start, as after a failed backup.
        const CComManager& link = *frame.GetComPortPtr();
        std::string path;
        if (!KeepLinkAreas({link.m_strBkupWL, link.m_strBkupWR}, *frame.GetPortPtr(), path).empty())
            return Fail(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION);
        frame.SetBkupFile(std::move(path));
        frame.SetBkupWLWR(1);
        return 1;
    }
    if (!running)
        return 1;
    if (!Ask(IDS_MODE_CHANGE_QUESTION, kQuestionStyle, IDYES))
        return 0;
    if (OnOpenPort([](CComManager& port) { return port.SendModeChg(); }) != kResultOk)
        return Fail(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION);
    return 1;
}
