// The connection page in input mode: the port list, the options, the refresh button with its
// tool tip, the pre-check before the procedure, and the progress timer that ends the step.
#include "pages/ConnectDlg.h"

#include "comm/EnumComPorts.h"
#include "comm/TransactionLog.h"
#include "frame/BaseDlg.h"
#include "frame/WizardMessages.h"
#include "platform/res/StringResource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DescriptorWatch.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"

#include <algorithm>

namespace
{

// Each tick of the progress timer adds this to the bar until the bar reaches kProgressFull.
constexpr int kProgressStep = 10;
// The refresh icon is the first image of the frame's icon list.
constexpr int kRefreshIconImage = 0;
// The loop sends it while the device monitor has news and the page could take input.
constexpr UINT WM_PORTS_CHANGED = WM_APP + 1;

} // namespace

CConnectDlg::~CConnectDlg()
{
    // ImageList_GetIcon makes a new icon that this page owns, so it is destroyed here and before
    // each reload.
    StopWatchingPorts();
    if (m_hRefreshIcon != nullptr)
        DestroyIcon(m_hRefreshIcon);
}

CBaseDlg& CConnectDlg::Frame() const
{
    // The cast relies on the page having been created as a child of the wizard frame.
    return *static_cast<CBaseDlg*>(GetParent());
}

void CConnectDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_CMB_PORT, m_cmbPort);
    DDX_Control(dx, IDC_BTN_REFRESH, m_btnRefresh);
    // DDX_Radio ties the radio group that starts at IDC_RDO_OPTION1 to m_nOption: 0 is the first
    // button, 1 the second.
    DDX_Radio(dx, IDC_RDO_OPTION1, m_nOption);
    DDX_Control(dx, IDC_RDO_OPTION1, m_rdoOption1);
    DDX_Control(dx, IDC_RDO_OPTION2, m_rdoOption2);
    DDX_Control(dx, IDC_ANIMATION, m_aniConnect);
    DDX_Control(dx, IDC_PRG_CONNECT, m_prgConnect);
    DDX_Control(dx, IDC_STC_GUIDE1, m_stcGuide1);
    DDX_Control(dx, IDC_STC_CONNECTING, m_stcConnecting);
    DDX_Control(dx, IDC_STC_GUIDE2, m_stcGuide2);
    DDX_Control(dx, IDC_STC_GUIDE3, m_stcGuide3);
}

const MessageMap* CConnectDlg::GetMessageMap() const
{
    // Built once and chained to the base dialog's map, so messages not listed here go to it.
    static const MessageMap map(
        CDialogEx::GetMessageMap(),
        {
            msgmap::ShowWindow(&CConnectDlg::OnShowWindow),
            msgmap::Timer(&CConnectDlg::OnTimer),
            msgmap::Command(BN_CLICKED, IDC_BTN_REFRESH, &CConnectDlg::OnBnClickedRefresh),
            msgmap::Message(WM_PORTS_CHANGED, &CConnectDlg::OnPortsChanged),
        });
    return &map;
}

BOOL CConnectDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // A window made anew (the wizard started over) has no watch yet: the old one went with the
    // old window.
    StopWatchingPorts();
    RefreshPortList();

    // The frame's icon list may hold no image yet; the button then stays without an icon.
    if (m_hRefreshIcon != nullptr)
        DestroyIcon(m_hRefreshIcon);
    // This handle replaces the one from any earlier initialisation, which was destroyed just
    // above.
    m_hRefreshIcon = ImageList_GetIcon(Frame().GetIconImageListPtr()->GetSafeHandle(), kRefreshIconImage, 0);
    if (m_hRefreshIcon != nullptr)
        m_btnRefresh.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_hRefreshIcon));

    // The tool tip window is created only when none exists yet. AddTool then ties IDS_REFRESH_TIP
    // to the refresh button.
    if (m_ttRefresh.GetSafeHwnd() == nullptr)
        m_ttRefresh.Create(this, TTS_ALWAYSTIP);
    m_ttRefresh.AddTool(&m_btnRefresh, IDS_REFRESH_TIP);

    m_nOption = 0;
    m_aniConnect.Open(IDR_ANIMATION);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CConnectDlg::PreTranslateMessage(MSG* pMsg)
{
    // Mouse messages from WM_MOUSEMOVE to WM_LBUTTONUP are passed to the tool tip, so it can tell
    // when the pointer rests on the refresh button.
    if (pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_LBUTTONUP &&
        m_ttRefresh.GetSafeHwnd() != nullptr)
        m_ttRefresh.RelayEvent(pMsg);
    return CDialogEx::PreTranslateMessage(pMsg);
}

void CConnectDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialogEx::OnShowWindow(bShow, nStatus);
    // Showing the page enables and refills the list, starts the animation, focuses the list and
    // starts the port watch. Hiding the page undoes each of these, so no watch runs while another
    // page is shown.
    if (bShow)
    {
        m_cmbPort.EnableWindow(TRUE);
        RefreshPortList();
        // Plays from frame 0 to the last frame, repeating without end.
        m_aniConnect.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1));
        GotoDlgCtrl(&m_cmbPort);
        WatchPorts();
    }
    else
    {
        StopWatchingPorts();
        m_cmbPort.EnableWindow(FALSE);
        m_aniConnect.Stop();
    }
}

void CConnectDlg::WatchPorts()
{
    // m_nPortWatch 0 means no watch. A second call while a watch runs does nothing, and if the
    // monitor fails to start the page has no watch.
    if (m_nPortWatch != 0 || !m_portMonitor.Start())
        return;
    m_nPortWatch = WatchDescriptor(GetSafeHwnd(), m_portMonitor.Descriptor(), WM_PORTS_CHANGED);
}

void CConnectDlg::StopWatchingPorts()
{
    if (m_nPortWatch != 0)
        UnwatchDescriptor(m_nPortWatch);
    m_nPortWatch = 0;
    m_portMonitor.Stop();
}

LRESULT CConnectDlg::OnPortsChanged(WPARAM, LPARAM)
{
    // Only in input mode: while the procedure runs, the refresh button is disabled and the list
    // must keep the port the procedure uses. The loop holds the message while a box is open.
    if (m_portMonitor.TakeChanges() && m_btnRefresh.IsWindowEnabled())
        RefreshPortList();
    return 0;
}

void CConnectDlg::OnBnClickedRefresh()
{
    RefreshPortList();
}

void CConnectDlg::RefreshPortList()
{
    // The text to keep selected: the current entry when the list has one, otherwise the no-port
    // text.
    std::wstring remembered = LoadStringW(IDS_NO_PORT_FOUND);
    if (m_cmbPort.GetCount() > 0)
    {
        CString selected;
        m_cmbPort.GetLBText(m_cmbPort.GetCurSel(), selected);
        remembered = selected;
    }
    m_cmbPort.ResetContent();

    EnumComPorts(m_arrPortName, m_arrPortDesc);
    // Only indexes present in both lists are shown, so a name without a description is left out.
    const std::size_t found = std::min(m_arrPortName.size(), m_arrPortDesc.size());
    if (found == 0)
        m_cmbPort.AddString(LoadStringW(IDS_NO_PORT_FOUND).c_str());
    for (std::size_t i = 0; i < found; ++i)
        m_cmbPort.AddString((m_arrPortDesc[i] + L" (" + m_arrPortName[i] + L")").c_str());

    // The selection starts on the first entry and moves to the entry whose text matches the
    // remembered one. Example: if "Serial (ttyUSB1)" was selected and a new port is listed before
    // it, the selection stays on ttyUSB1.
    m_cmbPort.SetCurSel(0);
    for (int i = 0; i < m_cmbPort.GetCount(); ++i)
    {
        CString text;
        m_cmbPort.GetLBText(i, text);
        if (text == remembered)
        {
            m_cmbPort.SetCurSel(i);
            break;
        }
    }

    // With no port, only the placeholder is listed, so the frame's port is emptied and both
    // options and Next are disabled. Otherwise the port is the name at the selected index, since
    // the entries follow m_arrPortName's order.
    const BOOL listed = found > 0 ? TRUE : FALSE;
    *Frame().GetPortPtr() = listed ? m_arrPortName[static_cast<std::size_t>(m_cmbPort.GetCurSel())] : L"";
    m_rdoOption1.EnableWindow(listed);
    m_rdoOption2.EnableWindow(listed);
    Frame().SetEnableBtnNext(listed);
}

CString CConnectDlg::GetSelectedPort()
{
    // Reads the selection back. An index outside the name list, such as the placeholder or a
    // missing combo window, yields an empty string.
    UpdateData(TRUE);
    const int selected = m_cmbPort.GetSafeHwnd() ? m_cmbPort.GetCurSel() : CB_ERR;
    if (selected < 0 || selected >= static_cast<int>(m_arrPortName.size()))
        return {};
    return m_arrPortName[static_cast<std::size_t>(selected)];
}

int CConnectDlg::CheckPortSelection()
{
    // The list is refreshed first, so the check uses the ports present now.
    RefreshPortList();
    if (Frame().GetPortPtr()->empty())
    {
        ShowMessage(IDS_PORT_NOT_OPENED, IDS_PORT_CAPTION, kErrorStyle);
        return 0;
    }
    // Two or more ports whose description IsControllerDescription accepts stop the procedure. None
    // or one passes.
    const auto controllers = std::ranges::count_if(m_arrPortDesc, IsControllerDescription);
    if (controllers > 1)
    {
        ShowMessage(IDS_SEVERAL_PLCS, IDS_SEVERAL_PLCS_CAPTION, kErrorStyle);
        return 0;
    }
    LogChosenPort(*Frame().GetPortPtr(), DescriptionOf(*Frame().GetPortPtr()));
    return 1;
}

void CConnectDlg::OnTimer(UINT_PTR nIDEvent)
{
    // Each tick moves the bar by kProgressStep. Once the bar is full, the timer stops and the
    // frame gets WM_MODECHG_END with wParam 1, which ends the step.
    const int position = m_prgConnect.GetPos();
    if (nIDEvent == kProgressTimer)
    {
        if (position < kProgressFull)
        {
            m_prgConnect.SetPos(position + kProgressStep);
        }
        else
        {
            KillTimer(kProgressTimer);
            Frame().SendMessage(WM_MODECHG_END, 1, 0);
        }
    }
    CDialogEx::OnTimer(nIDEvent);
}

void CConnectDlg::ShowProgressMode(int nCmdShow)
{
    // SW_SHOW switches to progress mode, hiding the input controls and showing the connecting text
    // and the bar. Any other value does the reverse. The bar restarts at 0 either way.
    const int input = nCmdShow == SW_SHOW ? SW_HIDE : SW_SHOW;
    const int progress = nCmdShow == SW_SHOW ? SW_SHOW : SW_HIDE;
    for (CWnd* control : {static_cast<CWnd*>(&m_aniConnect), static_cast<CWnd*>(&m_rdoOption1),
                          static_cast<CWnd*>(&m_rdoOption2), static_cast<CWnd*>(&m_stcGuide1),
                          static_cast<CWnd*>(&m_stcGuide2), static_cast<CWnd*>(&m_stcGuide3)})
        control->ShowWindow(input);
    m_stcConnecting.ShowWindow(progress);
    m_prgConnect.ShowWindow(progress);
    m_prgConnect.SetPos(0);
    UpdateData(FALSE);
}

std::wstring CConnectDlg::DescriptionOf(const std::wstring& port) const
{
    // The port's description from the last listing, or empty when the port is not listed.
    const std::size_t listed = std::min(m_arrPortName.size(), m_arrPortDesc.size());
    for (std::size_t i = 0; i < listed; ++i)
    {
        if (m_arrPortName[i] == port)
            return m_arrPortDesc[i];
    }
    return {};
}
