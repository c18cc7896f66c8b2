#pragma once
// The wizard's second page: the controller's port, the choice whether the mode check page comes
// next, and the connection procedure that the frame's Next starts.
#include "frame/ResourceIds.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class CConnectDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = IDD_CONNECT_DLG;

    CConnectDlg() : CDialogEx(IDD) {}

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

    CComboBox m_cmbPort;  // 8015
    CButton m_btnRefresh; // 8016
    // The radio group that starts at 8017: 0 leads to the mode check page, 1 skips it.
    int m_nOption = 0;
    CButton m_rdoOption1; // 8017
    CButton m_rdoOption2; // 8018
    // Index-aligned: the description and the port name of each listed controller port.
    std::vector<std::wstring> m_arrPortDesc;
    std::vector<std::wstring> m_arrPortName;

  protected:
    void DoDataExchange(CDataExchange* dx) override;
};
