#pragma once
// A tool tip window. Backends show the tips themselves; the model records which window carries
// which tip text.
#include "platform/ui/Wnd.h"

class CToolTipCtrl : public CWnd
{
  public:
    // Creates the tool tip window, owned by `parent`'s top-level window and destroyed with it.
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* tool, LPCTSTR text);
    // Text `textId` from the resource chain.
    BOOL AddTool(CWnd* tool, UINT textId);
    // Mouse messages reach tool tips through the backend, so relaying them has nothing to do.
    void RelayEvent(LPMSG msg);
};
