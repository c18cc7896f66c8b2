#pragma once
// The system menu of a top-level window. The model knows one item, Close (SC_CLOSE); its state
// decides whether the window's Close button and the Close command work.
#include "platform/ui/UiTypes.h"

class CMenu
{
  public:
    explicit CMenu(HWND owner) : m_owner(owner) {}

    // MF_ENABLED, MF_GRAYED or MF_DISABLED for item `id` (MF_BYCOMMAND). Returns the item's
    // previous state, or UINT(-1) when the menu has no such item.
    UINT EnableMenuItem(UINT id, UINT enable);
    UINT GetMenuState(UINT id, UINT flags) const;

  private:
    HWND m_owner;
};
