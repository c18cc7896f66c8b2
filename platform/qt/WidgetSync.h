#pragma once
// Puts the state of a model window onto its widget, one aspect at a time, as the model reports
// its changes.
#include "platform/ui/WindowState.h"

#include <QWidget>

class WidgetTree;

// The window frame of a top-level window: a caption when it has one; the close button while the
// system menu's Close is enabled (a window manager that honours the hint shows it disabled or
// not at all; either way the model refuses the close while it is greyed).
Qt::WindowFlags TopLevelWindowFlags(HWND window);

void SyncWidget(HWND window, QWidget& widget, WindowChange change, const WidgetTree& tree);
// Everything of `window` and its subtree, whose widgets have just been made.
void SyncSubtree(HWND window, const WidgetTree& tree);
