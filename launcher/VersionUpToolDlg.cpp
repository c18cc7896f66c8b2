/*
 * The launcher's hidden dialog. The constructor loads the icon and builds the dialog from the
 * code-made template. OnInitDialog then chooses the language and runs the wizard modally inside
 * its own initialisation, and closes itself when the wizard returns.
 */
#include "launcher/VersionUpToolDlg.h"

#include "frame/BaseDlg.h"
#include "frame/LanguageFiles.h"
#include "launcher/LanguageProbe.h"
#include "launcher/LauncherResources.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/MessageBox.h"

namespace
{
constexpr const wchar_t* kNoLanguageFileMessage = L"RZ4Cpu_V4_Vup Language Resource File not found.";
} // namespace

CRz4Cpu_VersionUpToolDlg::CRz4Cpu_VersionUpToolDlg(CWnd* pParent) : m_hIcon(LoadProgramIcon())
{
    InitModalIndirect(MainDialogTemplate(), pParent);
}

BOOL CRz4Cpu_VersionUpToolDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    ShowWindow(SW_HIDE);

    // An unset or uninstalled preferred language falls back to the probe. kNoLanguage means no
    // library was found at all.
    const int language = ChooseLanguage(GetProgramFolder(), m_nPreferredLanguage);
    if (language == kNoLanguage)
    {
        AfxMessageBox(kNoLanguageFileMessage, MB_OK);
        OnCancel();
        return TRUE;
    }
    {
        // Whatever the wizard's result, the program ends after it.
        CBaseDlg wizard(language, nullptr);
        wizard.DoModal();
    }
    EndDialog(IDOK);
    return TRUE;
}
