#include "launcher/VersionUpToolApp.h"

#include "launcher/VersionUpToolDlg.h"
#include "platform/sys/NamedMutex.h"

BOOL CRz4Cpu_VersionUpToolApp::InitInstance()
{
    CWinApp::InitInstance();

    // Named after the program: a second copy finds it held and ends without a word.
    CMutex oneCopy(FALSE, m_pszExeName.c_str());
    if (!oneCopy.Lock(0))
        return FALSE;

    CRz4Cpu_VersionUpToolDlg dialog;
    dialog.m_nPreferredLanguage = m_nPreferredLanguage;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;

    oneCopy.Unlock();
    // The work is done: the program ends instead of entering a message loop.
    return FALSE;
}
