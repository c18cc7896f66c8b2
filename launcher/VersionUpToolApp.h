#pragma once
// The launcher's application: one copy at a time, then the hidden main dialog that runs the wizard.
#include "launcher/WinApp.h"

class CRz4Cpu_VersionUpToolApp : public CWinApp
{
  public:
    BOOL InitInstance() override;
};
