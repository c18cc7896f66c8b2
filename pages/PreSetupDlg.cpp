/*
 * Prepares the first page once, at initialization: two target version lines from fixed versions,
 * and three manual links aimed at files in the program folder for the frame's language, each link
 * fitted to its text. Afterwards only clicks on the confirmation box act, setting the frame's
 * Next; the destructor releases the themed look chosen at initialization.
 */
#include "pages/PreSetupDlg.h"

#include "frame/BaseDlg.h"
#include "frame/VersionText.h"
#include "pages/ManualFiles.h"
#include "platform/res/StringResource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/VisualLook.h"

namespace
{

// The versions this tool installs into the V4 and the LC generation, shown before any controller
// is connected.
constexpr const wchar_t* kV4TargetVersion = L"04.40";
constexpr const wchar_t* kLCTargetVersion = L"01.40";

} // namespace

CPreSetupDlg::~CPreSetupDlg()
{
    ReleaseLook();
}

BOOL CPreSetupDlg::OnInitDialog()
{
    // The look is chosen before the controls are made, so that they are made with it.
    SetThemedLookDefault();
    EnableButtonTheming(TRUE);
    CDialogEx::OnInitDialog();

    // Both lines use the same IDS_TARGET_VERSION format and differ only in the version passed
    // through RemoveLeadingZero.
    m_strTargetVer = LoadFormattedString(IDS_TARGET_VERSION, {RemoveLeadingZero(kV4TargetVersion)});
    m_strLCTargetVer = LoadFormattedString(IDS_TARGET_VERSION, {RemoveLeadingZero(kLCTargetVersion)});
    SetManualLinks();
    m_lnkManual.SizeToContent(FALSE, FALSE);
    m_lnkEtex.SizeToContent(FALSE, FALSE);
    m_lnkPr01.SizeToContent(FALSE, FALSE);
    // Writes both version lines into their controls; DoDataExchange also binds the links and the
    // box to their controls.
    UpdateData(FALSE);
    return TRUE;
}

void CPreSetupDlg::SetManualLinks()
{
    // The links keep no target when the parent is not the wizard frame or when its language index
    // lies outside the manual table.
    const auto* frame = dynamic_cast<CBaseDlg*>(GetParent());
    if (frame == nullptr)
        return;
    const std::optional<ManualFiles> manuals = ManualFilesOf(frame->GetLanguage());
    if (!manuals)
        return;
    m_lnkManual.SetURL(ManualPath(manuals->versionUp).c_str());
    m_lnkEtex.SetURL(ManualPath(manuals->ethernet).c_str());
    m_lnkPr01.SetURL(ManualPath(manuals->program).c_str());
}

void CPreSetupDlg::OnBnClickedPrepared()
{
    if (auto* frame = dynamic_cast<CBaseDlg*>(GetParent()))
        frame->SetEnableBtnNext(m_chkPrepared.GetCheck() == BST_CHECKED ? TRUE : FALSE);
}

void CPreSetupDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Text(dx, IDC_TARGET_VER, m_strTargetVer);
    DDX_Text(dx, IDC_LC_TARGET_VER, m_strLCTargetVer);
    DDX_Control(dx, IDC_LNK_MANUAL, m_lnkManual);
    DDX_Control(dx, IDC_LNK_ETEX, m_lnkEtex);
    DDX_Control(dx, IDC_LNK_PR01, m_lnkPr01);
    DDX_Control(dx, IDC_CHK_PREPARED, m_chkPrepared);
}

const MessageMap* CPreSetupDlg::GetMessageMap() const
{
    static const MessageMap map(
        CDialogEx::GetMessageMap(),
        {
            msgmap::Command(BN_CLICKED, IDC_CHK_PREPARED, &CPreSetupDlg::OnBnClickedPrepared),
        });
    return &map;
}
