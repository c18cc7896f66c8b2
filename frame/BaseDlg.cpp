// The frame's life: construction with its language library, start with its payloads, the
// wizard state, and its queries on the controller's target.
#include "frame/BaseDlg.h"

#include "frame/LanguageFiles.h"
#include "frame/TargetTables.h"
#include "platform/res/DialogTemplateFormat.h"
#include "platform/res/Module.h"
#include "platform/res/Utf8.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/SessionLog.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"

namespace
{

// The library that holds the frame and the payloads, beside the program.
constexpr const wchar_t* kOwnLibraryFile = L"Rz4Cpu_V0440.dll";
constexpr const wchar_t* kOwnLibraryNotLoaded = L"RZ4Cpu_V4_Vup Resource file cannot be read.";

// What a firmware version reads as before the controller has reported one.
constexpr const wchar_t* kUnknownFirmVer = L"****";

// A shared object that loads but is no language library (no resource table, or no usable frame
// template) could not show the wizard either.
bool HoldsFrameTemplate(HMODULE library)
{
    const HRSRC found = FindResourceW(library, MAKEINTRESOURCEW(IDD_BASE_DLG), RT_DIALOG);
    if (found == nullptr)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(library, found)));
    return ParseDialogTemplate({bytes, SizeofResource(library, found)}).has_value();
}

} // namespace

CBaseDlg::CBaseDlg(int nLanguage, CWnd* pParent) : CDialogEx(IDD, pParent), m_nLanguage(nLanguage)
{
    LoadLanguageLibrary();
    InitFlag();
    CreateStepLook();
}

CBaseDlg::~CBaseDlg()
{
    ReleaseStepLook();
}

void CBaseDlg::LoadLanguageLibrary()
{
    const LanguageFile* file = FindLanguageFile(m_nLanguage);
    if (file == nullptr)
    {
        LogSession("language", "none");
        AfxMessageBox(kNoLanguageMessage, MB_OK);
        return;
    }
    // The library joins the resource chain; it stays loaded for the life of the process.
    const std::wstring path = GetProgramFolder() + file->fileName;
    const HMODULE library = LoadLibraryW(path.c_str());
    const bool usable = library != nullptr && HoldsFrameTemplate(library);
    LogSession("language", file->code + (" " + WideToUtf8(path)) + (usable ? "" : " not usable"));
    if (!usable)
        AfxMessageBox(file->loadFailedMessage, MB_OK);
}

void CBaseDlg::InitFlag()
{
    m_nCurPage = IDD_PRESETUP_DLG;
    // A new manager's values, its seeding of the filler generator included; no port is closed
    // here, since every step closes the port it opened.
    m_ComManager = CComManager();
    m_PlcStatus.PlcType = L"";
    m_PlcStatus.FirmVer = kUnknownFirmVer;
    m_PlcStatus.RunFlag = 0;
    m_strVerInfo = L"";
    m_strPort = L"";
    m_bBkupWLWR = 0;
    // A kept backup file stays on disk; only this run forgets it.
    m_strBkupFile.clear();
    m_bManClrCalcErr = 0;
}

BOOL CBaseDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // The library is loaded already (it holds this code), so this gives its module.
    const std::wstring ownPath = GetProgramFolder() + kOwnLibraryFile;
    const HMODULE own = LoadLibraryW(ownPath.c_str());
    if (own == nullptr)
    {
        AfxMessageBox(kOwnLibraryNotLoaded, MB_OK);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (!LoadPayloads(own))
    {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    DispTopDlg();
    return TRUE;
}

void CBaseDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_BTN_NEXT, m_btnNext);
    DDX_Control(dx, IDC_BTN_BACK, m_btnBack);
    DDX_Control(dx, IDC_BTN_TOP, m_btnTop);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDOK, m_btnOK);
}

const MessageMap* CBaseDlg::GetMessageMap() const
{
    static const MessageMap map(CDialogEx::GetMessageMap(),
                                {
                                    msgmap::Paint(&CBaseDlg::OnPaint),
                                    msgmap::CtlColor(&CBaseDlg::OnCtlColor),
                                    msgmap::Command(BN_CLICKED, IDC_BTN_NEXT, &CBaseDlg::OnBnClickedNext),
                                    msgmap::Command(BN_CLICKED, IDC_BTN_BACK, &CBaseDlg::OnBnClickedBack),
                                    msgmap::Command(BN_CLICKED, IDC_BTN_TOP, &CBaseDlg::OnBnClickedTop),
                                    msgmap::Message(WM_MODECHG_END, &CBaseDlg::OnModeChgEnd),
                                    msgmap::Message(WM_VERSIONUP_END, &CBaseDlg::OnVersionUpEnd),
                                });
    return &map;
}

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
