/*
 * Keeps the most recently constructed application object in a global, which AfxGetApp returns.
 * AfxWinMain fills in its names, then calls InitInstance and ExitInstance in that order.
 */
#include "launcher/WinApp.h"

#include "platform/sys/ProgramFolder.h"
#include "platform/ui/MessageBox.h"

namespace
{
CWinApp* g_application = nullptr;
} // namespace

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName ? appName : L"")
{
    g_application = this;
}

CWinApp::~CWinApp()
{
    if (g_application == this)
        g_application = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

CWinApp* AfxGetApp()
{
    return g_application;
}

int AfxWinMain()
{
    CWinApp* application = AfxGetApp();
    // When no application object has been constructed, there is nothing to run and the exit code
    // is 1.
    if (application == nullptr)
        return 1;
    application->m_pszExeName = GetProgramName();
    if (application->m_pszAppName.empty())
        application->m_pszAppName = application->m_pszExeName;
    SetApplicationName(application->m_pszAppName);
    // A dialog-based program does its work inside InitInstance and ends when it returns.
    application->InitInstance();
    return application->ExitInstance();
}
