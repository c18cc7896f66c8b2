#include "pages/PreSetupDlg.h"

#include "platform/ui/DataExchange.h"

namespace
{
constexpr int IDC_CHK_PREPARED = 8040;
} // namespace

void CPreSetupDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_CHK_PREPARED, m_chkPrepared);
}
