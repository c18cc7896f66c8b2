#pragma once
// The launcher's main dialog. It is never seen: it carries the program's icon, hides itself, picks
// the language and runs the wizard from within its initialisation.
#include "platform/ui/Dialog.h"

#include <optional>

class CRz4Cpu_VersionUpToolDlg : public CDialogEx
{
  public:
    explicit CRz4Cpu_VersionUpToolDlg(CWnd* pParent = nullptr);

    HICON m_hIcon;
    // The language asked for on the command line, if any; taken when its library is installed.
    std::optional<int> m_nPreferredLanguage;

  protected:
    BOOL OnInitDialog() override;
};
