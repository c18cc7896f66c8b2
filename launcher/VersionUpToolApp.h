#pragma once
// The launcher's application: one copy at a time, then the hidden main dialog that runs the wizard.
#include "launcher/WinApp.h"

#include <optional>

class CRz4Cpu_VersionUpToolApp : public CWinApp
{
  public:
    BOOL InitInstance() override;
    // The program's exit status: 0, or non-zero when it could not start.
    int ExitInstance() override;

    // The language the command line asked for; none: the probe order decides.
    std::optional<int> m_nPreferredLanguage;

  private:
    int m_nExitCode = 0;
};
