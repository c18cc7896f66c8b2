#pragma once
// Turns a dialog template into windows of the model.
#include "platform/res/DialogTemplate.h"
#include "platform/ui/UiTypes.h"

// Creates the dialog window and its controls: a child of `parent` when the template has WS_CHILD,
// otherwise a top-level window owned by `owner`. The dialog starts hidden; controls are shown and
// enabled as their styles say. Positions are converted from dialog units with the backend's
// measure of the template font. The backend hears of the new subtree.
HWND BuildDialogWindows(const DialogTemplate& dialogTemplate, int templateId, HWND parent, HWND owner);
