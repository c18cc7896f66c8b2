#pragma once
// The launcher's own resources: the template of its main dialog (102) and the program's icon (128).
#include "platform/res/DialogTemplate.h"
#include "platform/ui/UiTypes.h"

DialogTemplate MainDialogTemplate();

// The program's icon; null if its image cannot be read.
HICON LoadProgramIcon();
