#include "pages/ConnectDlg.h"

#include "platform/ui/DataExchange.h"

void CConnectDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_CMB_PORT, m_cmbPort);
    DDX_Control(dx, IDC_BTN_REFRESH, m_btnRefresh);
    DDX_Radio(dx, IDC_RDO_OPTION1, m_nOption);
    DDX_Control(dx, IDC_RDO_OPTION1, m_rdoOption1);
    DDX_Control(dx, IDC_RDO_OPTION2, m_rdoOption2);
}

CString CConnectDlg::GetSelectedPort()
{
    UpdateData(TRUE);
    const int selected = m_cmbPort.GetSafeHwnd() ? m_cmbPort.GetCurSel() : CB_ERR;
    if (selected < 0 || selected >= static_cast<int>(m_arrPortName.size()))
        return {};
    return m_arrPortName[static_cast<std::size_t>(selected)];
}

int CConnectDlg::CheckPortSelection()
{
    return 1;
}

int CConnectDlg::ConnectPlc()
{
    // Without a connection procedure nothing is connected: the frame puts the page back into
    // input mode.
    return 0;
}

void CConnectDlg::ShowProgressMode(int)
{
    UpdateData(FALSE);
}
