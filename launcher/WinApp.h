#pragma once
// The application object of a dialog-based program: one global instance whose InitInstance does
// all of the program's work. AfxWinMain runs it: InitInstance, then ExitInstance, whose result is
// the program's exit code.
#include "platform/ui/Wnd.h"

class CWinApp
{
  public:
    // `appName`: the name message boxes show as their caption; none: the program's file name
    // without its extension.
    explicit CWinApp(LPCTSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    CString m_pszAppName;
    // The program's file name without its extension.
    CString m_pszExeName;
    CWnd* m_pMainWnd = nullptr;
};

// The one application object, or null before it is constructed.
CWinApp* AfxGetApp();

// Runs the application object; returns the exit code.
int AfxWinMain();
