/*
 * Answers control-type and grouping questions from the window model. A button's type comes from
 * the BS_TYPEMASK bits of a Button-kind window's style. Groups are found by scanning a control's
 * siblings in their parent's child order for WS_GROUP marks. Scanning backwards from a control
 * finds its leader; scanning forwards from a leader collects radio buttons up to the next mark.
 */
#include "platform/ui/Groups.h"

#include "platform/ui/WinUser.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>

namespace
{
DWORD ButtonType(HWND control)
{
    return control->style & BS_TYPEMASK;
}

bool IsButtonKind(HWND control)
{
    return IsWindow(control) && control->kind == WindowKind::Button;
}

// The siblings of `control` (itself included), in order, and its index among them.
std::vector<HWND> Siblings(HWND control, std::size_t& index)
{
    std::vector<HWND> out;
    index = 0;
    // A parentless control is its own only sibling, at index 0.
    if (!control->parent)
    {
        out.push_back(control);
        return out;
    }
    for (const auto& sibling : control->parent->children)
    {
        if (sibling.get() == control)
            index = out.size();
        out.push_back(sibling.get());
    }
    return out;
}
} // namespace

bool IsRadioButton(HWND control)
{
    return IsButtonKind(control) && ButtonType(control) == BS_AUTORADIOBUTTON;
}

bool IsCheckBox(HWND control)
{
    return IsButtonKind(control) && ButtonType(control) == BS_AUTOCHECKBOX;
}

bool IsPushButton(HWND control)
{
    if (!IsWindow(control))
        return false;
    // Link-kind windows count as push buttons whatever their style.
    if (control->kind == WindowKind::Link)
        return true;
    return IsButtonKind(control) &&
           (ButtonType(control) == BS_PUSHBUTTON || ButtonType(control) == BS_DEFPUSHBUTTON);
}

HWND GroupLeader(HWND control)
{
    if (!IsWindow(control))
        return nullptr;
    std::size_t index = 0;
    const auto siblings = Siblings(control, index);
    // Counts i from index down to 0 inclusive without unsigned wrap, so the control itself leads
    // when it has WS_GROUP. With no mark at or before it, the first sibling leads.
    for (std::size_t i = index + 1; i-- > 0;)
        if (siblings[i]->style & WS_GROUP)
            return siblings[i];
    return siblings.front();
}

std::vector<HWND> RadioButtonsOfGroup(HWND leader)
{
    std::vector<HWND> out;
    if (!IsWindow(leader))
        return out;
    std::size_t index = 0;
    const auto siblings = Siblings(leader, index);
    for (std::size_t i = index; i < siblings.size(); ++i)
    {
        // The leader's own WS_GROUP never stops the scan; only a later mark does. Non-radio
        // controls inside the group are skipped without ending it.
        if (i > index && (siblings[i]->style & WS_GROUP))
            break;
        if (IsRadioButton(siblings[i]))
            out.push_back(siblings[i]);
    }
    return out;
}
