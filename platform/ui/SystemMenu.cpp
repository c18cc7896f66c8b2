/*
 * Models the system menu as the owner window's closeEnabled flag. Only SC_CLOSE exists:
 * GetMenuState reads the flag, and EnableMenuItem writes it and tells the backend on each change.
 */
#include "platform/ui/SystemMenu.h"

#include "platform/ui/WinUser.h"
#include "platform/ui/WindowTree.h"

namespace
{
constexpr UINT kNoSuchItem = static_cast<UINT>(-1);
}

void CMenuDeleter::operator()(CMenu* menu) const
{
    delete menu;
}

UINT CMenu::EnableMenuItem(UINT id, UINT enable)
{
    const UINT previous = GetMenuState(id, MF_BYCOMMAND);
    // Any id other than SC_CLOSE, or a dead owner, fails before the flag is touched.
    if (previous == kNoSuchItem)
        return kNoSuchItem;
    // MF_GRAYED and MF_DISABLED both disable; MF_ENABLED has neither bit, so it enables.
    const bool enabled = (enable & (MF_GRAYED | MF_DISABLED)) == 0;
    if (m_owner->closeEnabled != enabled)
    {
        m_owner->closeEnabled = enabled;
        NotifyWindowChanged(m_owner, WindowChange::SystemMenu);
    }
    return previous;
}

UINT CMenu::GetMenuState(UINT id, UINT) const
{
    if (id != SC_CLOSE || !IsWindow(m_owner))
        return kNoSuchItem;
    return m_owner->closeEnabled ? MF_ENABLED : MF_GRAYED;
}
