/*
 * Builds the window-model subtree for a dialog template: one dialog WindowState and one
 * WindowState per control. Every template rectangle is converted from dialog units to pixels with
 * the base units the backend reports for the template font. The dialog is attached to the tree
 * first so that each control can be added beneath it. The default button id is read from the
 * controls once they all exist, and the backend is notified only after the whole subtree is in
 * place.
 */
#include "platform/ui/DialogBuilder.h"

#include "platform/ui/Backend.h"
#include "platform/ui/Groups.h"
#include "platform/ui/WinUser.h"
#include "platform/ui/WindowTree.h"

#include <cmath>
#include <memory>

namespace
{
const wchar_t kDialogClass[] = L"#32770";

// Multiplies in double and rounds to nearest, halves away from zero: Scale(10, 7, 4) is 70 / 4 =
// 17.5, which gives 18.
LONG Scale(int value, LONG numerator, int denominator)
{
    return static_cast<LONG>(std::lround(static_cast<double>(value) * numerator / denominator));
}

// A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the base
// height. With base units 8x16, {4, 8, 44, 22} becomes {8, 16, 88, 44}. Each edge is rounded on
// its own.
RECT ToPixels(SIZE baseUnits, const RECT& units)
{
    return RECT{Scale(units.left, baseUnits.cx, 4), Scale(units.top, baseUnits.cy, 8),
                Scale(units.right, baseUnits.cx, 4), Scale(units.bottom, baseUnits.cy, 8)};
}

// Templates give origin and extent; RECT wants right and bottom edges.
RECT UnitRect(int x, int y, int cx, int cy)
{
    return RECT{x, y, x + cx, y + cy};
}

std::unique_ptr<WindowState> MakeControl(const DialogControlTemplate& control, SIZE baseUnits)
{
    auto state = std::make_unique<WindowState>();
    state->className = control.className;
    state->kind = WindowKindOfClass(control.className);
    state->id = control.id;
    state->text = control.text;
    state->style = control.style;
    // Visible and enabled follow the control's own style bits.
    state->visible = (control.style & WS_VISIBLE) != 0;
    state->enabled = (control.style & WS_DISABLED) == 0;
    state->rect = ToPixels(baseUnits, UnitRect(control.x, control.y, control.cx, control.cy));
    return state;
}

// Only direct children are scanned, in template order; the first push button whose type bits are
// BS_DEFPUSHBUTTON wins, and IDOK is used when none has them.
int FirstDefaultButtonId(HWND dialog)
{
    for (const auto& child : dialog->children)
        if (IsPushButton(child.get()) && (child->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return child->id;
    return IDOK;
}
} // namespace

HWND BuildDialogWindows(const DialogTemplate& dialogTemplate, int templateId, HWND parent, HWND owner)
{
    const SIZE baseUnits =
        CurrentUiBackend().DialogBaseUnits(dialogTemplate.fontName, dialogTemplate.fontPointSize);
    auto state = std::make_unique<WindowState>();
    state->className = kDialogClass;
    state->kind = WindowKind::Dialog;
    state->templateId = templateId;
    state->text = dialogTemplate.caption;
    state->style = dialogTemplate.style;
    state->fontName = dialogTemplate.fontName;
    state->fontPointSize = dialogTemplate.fontPointSize;
    state->enabled = (dialogTemplate.style & WS_DISABLED) == 0;
    state->rect = ToPixels(
        baseUnits, UnitRect(dialogTemplate.x, dialogTemplate.y, dialogTemplate.cx, dialogTemplate.cy));

    // A WS_CHILD template becomes a child only when `parent` is a live window; otherwise it falls
    // back to a top-level window owned by `owner`.
    const bool child = (dialogTemplate.style & WS_CHILD) != 0 && IsWindow(parent);
    HWND dialog = AddWindow(std::move(state), child ? parent : nullptr, child ? nullptr : owner);
    for (const auto& control : dialogTemplate.controls)
        AddWindow(MakeControl(control, baseUnits), dialog, nullptr);
    // Must come after the loop, since it scans the children just added.
    dialog->defaultId = FirstDefaultButtonId(dialog);
    // Sent last, so the backend sees every control and the default id.
    NotifyWindowChanged(dialog, WindowChange::Created);
    return dialog;
}
