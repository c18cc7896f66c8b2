#pragma once
// The wizard's second page: the controller's port, the choice whether the mode check page comes
// next, and the connection procedure that the frame's Next starts. While the procedure runs, the
// page shows a progress bar that timer 1 fills; when it is full the page ends its step.
#include "frame/ResourceIds.h"
#include "platform/devices/SerialDeviceMonitor.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ToolTip.h"

#include <string>
#include <vector>

class CBaseDlg;

class CConnectDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = IDD_CONNECT_DLG;

    CConnectDlg() : CDialogEx(IDD) {}
    ~CConnectDlg() override;

    // Lists the ports, gives the refresh button its icon and tool tip, chooses the first option
    // and opens the animation.
    BOOL OnInitDialog() override;
    // Mouse messages also go to the refresh button's tool tip.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Lists the controller ports again; the entry chosen before stays chosen while its text is
    // still listed. Takes the selected port into the frame's m_strPort and enables the options
    // and the frame's Next only when a port is listed.
    void RefreshPortList();
    // The port name of the entry selected in the port list (empty when there is none); reads the
    // controls into the members first, the radio group into m_nOption included.
    CString GetSelectedPort();
    // 1 when the connection procedure may start; 0 after the page has shown why not.
    int CheckPortSelection();
    // The connection procedure: 1 when it has taken over and will end its step with
    // WM_MODECHG_END, 0 when it failed after showing why.
    int ConnectPlc();
    // SW_SHOW: progress mode; anything else: input mode. The progress bar starts from 0 again.
    void ShowProgressMode(int nCmdShow);

    const MessageMap* GetMessageMap() const override;

    CComboBox m_cmbPort;  // 8015
    CButton m_btnRefresh; // 8016
    // The radio group that starts at 8017: 0 leads to the mode check page, 1 skips it.
    int m_nOption = 0;
    CButton m_rdoOption1; // 8017
    CButton m_rdoOption2; // 8018
    CAnimateCtrl m_aniConnect;
    CProgressCtrl m_prgConnect;
    CToolTipCtrl m_ttRefresh;
    CStatic m_stcGuide1;
    CStatic m_stcConnecting;
    CStatic m_stcGuide2;
    CStatic m_stcGuide3;
    // Index-aligned: the description and the port name of each listed controller port.
    std::vector<std::wstring> m_arrPortDesc;
    std::vector<std::wstring> m_arrPortName;

  protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnTimer(UINT_PTR nIDEvent);
    void OnBnClickedRefresh();
    // A serial device came or went while the page could take input: the list as Refresh makes it.
    LRESULT OnPortsChanged(WPARAM wParam, LPARAM lParam);

  private:
    // Timer 1 moves the progress bar by one step every 500 ms; the step ends on the tick that
    // finds it full.
    static constexpr UINT_PTR kProgressTimer = 1;
    static constexpr int kProgressFull = 100;
    // An error box: OK and the exclamation icon.
    static constexpr UINT kErrorStyle = MB_OK | MB_ICONEXCLAMATION;

    CBaseDlg& Frame() const;

    void WatchPorts();
    void StopWatchingPorts();

    // The procedure's parts (ConnectPlc.cpp).
    void EnterProgressMode();
    void StartProgressTimer();
    void StopProgressTimer();
    // A box owned by the page with texts from the string table, the text formatted with `args` when
    // there are any; its answer.
    int ShowMessage(UINT textId, UINT captionId, UINT style, const std::vector<std::wstring>& args = {});
    // Stops the timer and shows an error box; the procedure's result then is 0.
    int Fail(UINT textId, UINT captionId);
    // Stops the timer and asks; true (with the timer running again) when the answer goes on.
    // The description listed for `port`; empty when it is not listed.
    std::wstring DescriptionOf(const std::wstring& port) const;
    bool Ask(UINT textId, UINT style, int goOn, const std::vector<std::wstring>& args = {});
    // One step on the port: open, `call`, close, whatever the call's result. The step's result is
    // the call's, or the open's when the port cannot be opened.
    template <class Call> int OnOpenPort(Call call);
    // The settings check of firmware 3.20 to 3.22: 1 to go on, 0 when it stopped the procedure.
    int CheckSettings();
    // The frame's m_strVerInfo from the controller's kind and firmware version.
    void TakeCurrentGeneration();
    // Saving the word areas or switching the mode, as the generation and the run flag ask: 1 to go
    // on, 0 when it stopped the procedure.
    int PrepareController();

    HICON m_hRefreshIcon = nullptr;
    CSerialDeviceMonitor m_portMonitor;
    UINT_PTR m_nPortWatch = 0;
};
