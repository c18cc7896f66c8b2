#include "pages/PreSetupDlg.h"

#include "platform/ui/DataExchange.h"

void CPreSetupDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_CHK_PREPARED, m_chkPrepared);
}
