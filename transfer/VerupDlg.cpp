#include "transfer/VerupDlg.h"

int CVerupDlg::StartVersionUp()
{
    return 1;
}
