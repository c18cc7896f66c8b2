// The frame's pages: creating and placing them, moving between them, the buttons each shows, and
// what Next does on the pages that run a procedure.
#include "comm/EnumComPorts.h"
#include "comm/TransactionLog.h"
#include "frame/BaseDlg.h"
#include "frame/PageButtons.h"
#include "platform/sys/SessionLog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SystemMenu.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The pages sit this far to the right of the first step label.
constexpr int kPageGapFromSteps = 7;

} // namespace

std::array<CBaseDlg::WizardPage, 5> CBaseDlg::Pages()
{
    return {{{IDD_PRESETUP_DLG, &m_dlgPreSetup},
             {IDD_CONNECT_DLG, &m_dlgConnect},
             {IDD_MODECHK_DLG, &m_dlgModeChk},
             {IDD_VERUP_DLG, &m_dlgVerup},
             {IDD_FINISH_DLG, &m_dlgFinish}}};
}

CDialogEx* CBaseDlg::PageOf(int page)
{
    for (const WizardPage& candidate : Pages())
    {
        if (candidate.id == page)
            return candidate.dialog;
    }
    return nullptr;
}

void CBaseDlg::CreateChildDlg()
{
    for (const WizardPage& page : Pages())
    {
        if (!page.dialog->Create(static_cast<UINT>(page.id), this))
        {
            // The wizard cannot run without the page; the other pages are still made, so that the
            // step in progress can finish before the modal run ends.
            AfxMessageBox(IDS_PAGE_NOT_CREATED);
            OnCancel();
        }
    }

    POINT anchor{0, 0};
    if (CWnd* firstStep = GetDlgItem(IDC_STEP_PRESETUP))
    {
        RECT step;
        firstStep->GetWindowRect(&step);
        anchor = {step.right + kPageGapFromSteps, step.top};
        ScreenToClient(&anchor);
    }
    for (const WizardPage& page : Pages())
    {
        if (!IsWindow(page.dialog->GetSafeHwnd()))
            continue;
        RECT bounds;
        page.dialog->GetWindowRect(&bounds);
        page.dialog->MoveWindow(anchor.x, anchor.y, bounds.right - bounds.left, bounds.bottom - bounds.top,
                                TRUE);
        page.dialog->ShowWindow(SW_HIDE);
    }
}

void CBaseDlg::ApplyButtonState(CButton& button, const ButtonState& state)
{
    button.ShowWindow(state.shown ? SW_SHOW : SW_HIDE);
    button.EnableWindow(state.enabled ? TRUE : FALSE);
}

void CBaseDlg::ApplyPageButtons(int page)
{
    const PageButtons* row = FindPageButtons(page);
    if (row == nullptr)
        return;
    ApplyButtonState(m_btnBack, row->back);
    ApplyButtonState(m_btnNext, row->next);
    ApplyButtonState(m_btnTop, row->top);
    ApplyButtonState(m_btnCancel, row->cancel);
    ApplyButtonState(m_btnOK, row->ok);
    EnableSystemClose(row->cancel.enabled ? TRUE : FALSE);
}

void CBaseDlg::EnableSystemClose(BOOL bEnable)
{
    if (CMenu* menu = GetSystemMenu(FALSE))
        menu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

void CBaseDlg::EnterPage(int page)
{
    // The page being left is hidden, so that only the target shows; the finish page too, which
    // would otherwise stay under the first page.
    if (CDialogEx* current = PageOf(m_nCurPage))
        current->ShowWindow(SW_HIDE);
    ApplyPageButtons(page);
    if (CDialogEx* target = PageOf(page))
        target->ShowWindow(SW_SHOW);
    if (page == IDD_PRESETUP_DLG || page == IDD_VERUP_DLG)
    {
        GotoDlgCtrl(&m_btnNext);
    }
    else if (page == IDD_FINISH_DLG)
    {
        SetDefID(IDOK);
        GotoDlgCtrl(&m_btnOK);
    }
    m_nCurPage = page;
    LogSession("page", std::to_string(page));
    // The step labels show which page is current.
    InvalidateRect(nullptr, FALSE);
}

void CBaseDlg::DispNextDlg()
{
    int target = IDD_PRESETUP_DLG;
    switch (m_nCurPage)
    {
    case IDD_PRESETUP_DLG:
        target = IDD_CONNECT_DLG;
        break;
    case IDD_CONNECT_DLG:
        m_dlgConnect.UpdateData(TRUE);
        target = m_dlgConnect.m_nOption == 0 ? IDD_MODECHK_DLG : IDD_VERUP_DLG;
        break;
    case IDD_MODECHK_DLG:
        target = IDD_VERUP_DLG;
        break;
    case IDD_VERUP_DLG:
        target = IDD_FINISH_DLG;
        break;
    default:
        break;
    }
    EnterPage(target);
}

void CBaseDlg::DispPrevDlg()
{
    int target = IDD_PRESETUP_DLG;
    switch (m_nCurPage)
    {
    case IDD_MODECHK_DLG:
        target = IDD_CONNECT_DLG;
        break;
    case IDD_VERUP_DLG:
        target = IDD_MODECHK_DLG;
        break;
    default:
        break;
    }
    EnterPage(target);
}

void CBaseDlg::DispTopDlg()
{
    for (const WizardPage& page : Pages())
    {
        if (IsWindow(page.dialog->GetSafeHwnd()))
            page.dialog->DestroyWindow();
    }
    CreateChildDlg();
    ApplyPageButtons(IDD_PRESETUP_DLG);
    EnableSystemClose(TRUE);
    m_dlgPreSetup.ShowWindow(SW_SHOW);
    SetDefID(IDC_BTN_NEXT);
    m_nCurPage = IDD_PRESETUP_DLG;
    LogSession("page", std::to_string(IDD_PRESETUP_DLG));
    InvalidateRect(nullptr, FALSE);
}

void CBaseDlg::OnBnClickedNext()
{
    switch (m_nCurPage)
    {
    case IDD_PRESETUP_DLG:
        // Coming back with Back asks for the confirmation again.
        m_dlgPreSetup.m_chkPrepared.SetCheck(BST_UNCHECKED);
        DispNextDlg();
        break;
    case IDD_CONNECT_DLG:
        ConnectOnNext();
        break;
    case IDD_VERUP_DLG:
        StartVersionUpOnNext();
        break;
    default:
        DispNextDlg();
        break;
    }
}

void CBaseDlg::ConnectOnNext()
{
    m_strPort = m_dlgConnect.GetSelectedPort();
    if (!m_dlgConnect.CheckPortSelection())
        return;
    // On success the page goes on by itself and ends its step with WM_MODECHG_END.
    if (m_dlgConnect.ConnectPlc())
        return;
    m_dlgConnect.ShowProgressMode(SW_HIDE);
    m_dlgConnect.m_nOption = 0;
    m_dlgConnect.UpdateData(FALSE);
    m_dlgConnect.m_cmbPort.EnableWindow(TRUE);
    m_dlgConnect.m_btnRefresh.EnableWindow(TRUE);
    m_dlgConnect.m_rdoOption1.EnableWindow(TRUE);
    m_dlgConnect.m_rdoOption2.EnableWindow(TRUE);
    m_btnBack.EnableWindow(TRUE);
    m_btnNext.EnableWindow(TRUE);
    m_btnCancel.EnableWindow(TRUE);
    EnableSystemClose(TRUE);
    GotoDlgCtrl(&m_btnNext);
}

void CBaseDlg::StartVersionUpOnNext()
{
    // The controller restarts during the update and may come back under another port: the first
    // controller port listed now is taken, otherwise the port chosen on the connection page stays.
    std::vector<std::wstring> portNames;
    std::vector<std::wstring> descriptions;
    EnumComPorts(portNames, descriptions);
    const std::size_t listed = std::min(portNames.size(), descriptions.size());
    for (std::size_t i = 0; i < listed; ++i)
    {
        if (IsControllerDescription(descriptions[i]))
        {
            m_strPort = portNames[i];
            LogChosenPort(m_strPort, descriptions[i]);
            break;
        }
    }
    m_dlgVerup.StartVersionUp();
}

void CBaseDlg::OnBnClickedBack()
{
    DispPrevDlg();
}

void CBaseDlg::OnBnClickedTop()
{
    InitFlag();
    DispTopDlg();
}

LRESULT CBaseDlg::OnModeChgEnd(WPARAM wParam, LPARAM)
{
    return OnStepEnd(wParam);
}

LRESULT CBaseDlg::OnVersionUpEnd(WPARAM wParam, LPARAM)
{
    return OnStepEnd(wParam);
}

LRESULT CBaseDlg::OnStepEnd(WPARAM wParam)
{
    if (wParam != 0)
        DispNextDlg();
    else
        EndDialog(IDCANCEL);
    return 1;
}

void CBaseDlg::SetEnableBtnNext(BOOL bEnable)
{
    m_btnNext.EnableWindow(bEnable);
}

void CBaseDlg::SetEnableBtnBack(BOOL bEnable)
{
    m_btnBack.EnableWindow(bEnable);
}

void CBaseDlg::SetEnableBtnCancel(BOOL bEnable)
{
    m_btnCancel.EnableWindow(bEnable);
    EnableSystemClose(bEnable);
}
