#include "launcher/VersionUpToolApp.h"

#include "launcher/VersionUpToolDlg.h"
#include "platform/res/Utf8.h"
#include "platform/sys/NamedMutex.h"
#include "platform/ui/MessageBox.h"

#include <cstdio>

namespace
{

constexpr const wchar_t* kNoLockMessage =
    L"Rz4Cpu_V0440_VupTool cannot start: it found no folder of its own for the file that keeps it to "
    L"one copy. Check that the folders .local/state and .cache in your home folder belong to you.";

// The program's exit status when it cannot start.
constexpr int kCannotStart = 1;

} // namespace

BOOL CRz4Cpu_VersionUpToolApp::InitInstance()
{
    CWinApp::InitInstance();

    // Named after the program: a second copy finds it held and ends without a word.
    CMutex oneCopy(FALSE, m_pszExeName.c_str());
    if (!oneCopy.Lock(0))
    {
        // Only a running copy is a reason to end silently.
        if (!oneCopy.Problem().empty())
        {
            std::fprintf(stderr, "%s: cannot take the single-copy lock: %s\n",
                         WideToUtf8(m_pszExeName).c_str(), oneCopy.Problem().c_str());
            AfxMessageBox(kNoLockMessage, MB_OK);
            m_nExitCode = kCannotStart;
        }
        return FALSE;
    }

    CRz4Cpu_VersionUpToolDlg dialog;
    dialog.m_nPreferredLanguage = m_nPreferredLanguage;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;

    oneCopy.Unlock();
    // The work is done: the program ends instead of entering a message loop.
    return FALSE;
}

int CRz4Cpu_VersionUpToolApp::ExitInstance()
{
    return m_nExitCode;
}
