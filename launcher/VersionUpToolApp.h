#pragma once
// The launcher's application: one copy at a time, then the hidden main dialog that runs the wizard.
#include "launcher/WinApp.h"

#include <optional>

class CRz4Cpu_VersionUpToolApp : public CWinApp
{
  public:
    BOOL InitInstance() override;

    // The language the command line asked for; none: the probe order decides.
    std::optional<int> m_nPreferredLanguage;
};
