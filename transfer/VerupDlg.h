#pragma once
// The wizard's fourth page: the version-up itself. Once the user confirms, a chain of one-second
// timer steps sends the firmware image, waits for the controller to restart, polls it until it
// answers, writes the saved word areas back, checks the new version, sends the web content to
// models with a web server, and reports the outcome to the user and to the frame.
#include "frame/ResourceIds.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

struct stPlcStatus;
class CBaseDlg;

class CVerupDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = IDD_VERUP_DLG;

    // The timers of the steps, in the order they run; only one of them is armed at a time.
    static constexpr UINT_PTR kTimerSendFirmware = 2;
    static constexpr UINT_PTR kTimerRestarting = 3;
    static constexpr UINT_PTR kTimerWaitRestart = 4;
    static constexpr UINT_PTR kTimerPoll = 5;
    static constexpr UINT_PTR kTimerWebStart = 6;
    static constexpr UINT_PTR kTimerWebSend = 7;
    static constexpr UINT kStepMs = 1000;

    CVerupDlg();

    // Asks the user to confirm; on yes locks the frame's navigation and starts the chain, which
    // ends its step with WM_VERSIONUP_END. Always 1.
    int StartVersionUp();

    // Shown: the model name, the notice, the version line and the ready status are made again
    // from the frame's state.
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnTimer(UINT_PTR nIDEvent);

    const MessageMap* GetMessageMap() const override;

    CString m_strSeriesName; // 8039: the model name
    CString m_strNotice;     // 8037
    CString m_strVersion;    // 8026: current and target version
    CString m_strStatus;     // 8027: what the current step does
    CProgressCtrl m_ctlProgress;
    // Polls made in the retry series the user asked for, and whether such a series runs.
    int m_nRetryCount = 0;
    int m_bRetryArmed = 0;
    // Result of writing the word areas back: 0 when none were saved or all went back.
    int m_nRestoreResult = 0;

  protected:
    void DoDataExchange(CDataExchange* dx) override;

  private:
    CBaseDlg* Frame() const;

    // The timer steps (VerupSteps.cpp); `position` is the bar's position when the tick came.
    void SendFirmware();
    void ShowRestarting();
    void WaitForRestart(int position);
    void PollRestartedController(int position);
    void PrepareWebContent();
    void SendWebContent();
    void Finish();

    // After the restarted controller has answered with `status`: restore, version check, then
    // the web content or the end.
    void GoOnAfterRestart(const stPlcStatus& status);
    // The restarted controller has not answered for a whole series: the user decides.
    void AskAfterSilence();
    void RestoreWordAreas();
    // Sends the web content block by block; kResultOk or the first failure.
    int SendWebBlocks();

    // The communication-error box, then the step ends with failure.
    void EndWithFailure();
    void EndStep(WPARAM wParam);
    int ShowMessage(UINT textId, UINT captionId, UINT style);

    void ShowStatus(UINT statusId);
    void SetProgress(int position);
    int GetProgress();
    void StartStep(UINT_PTR timerId);
};
