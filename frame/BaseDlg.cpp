// Construction of the frame and its queries on the controller's target.
#include "frame/BaseDlg.h"

#include "frame/TargetTables.h"

CBaseDlg::CBaseDlg(int nLanguage, CWnd* pParent) : CDialogEx(IDD, pParent), m_nLanguage(nLanguage) {}

CString CBaseDlg::GetTargetFWVerInfo()
{
    return TargetGenerationOfKind(m_ComManager.m_nPlcKind);
}

CString CBaseDlg::GetTargetFWVer()
{
    return TargetVersionOfGeneration(GetTargetFWVerInfo());
}

CString CBaseDlg::GetPLCSeriesName()
{
    return ModelNameOfCode(m_PlcStatus.PlcType);
}

int CBaseDlg::GetPLCWebFlag()
{
    return ModelWebFlagOfCode(m_PlcStatus.PlcType);
}
