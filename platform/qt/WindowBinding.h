#pragma once
// Which model window a widget shows. Every widget the backend makes carries its window, so that
// an event on the widget can be turned into input for that window.
#include "platform/ui/UiTypes.h"

class QObject;
class QWidget;

void BindWidget(QWidget& widget, HWND window);
// The widget no longer stands for a window (the window is being destroyed).
void UnbindWidget(QWidget& widget);
// The window `object` shows, or null for an object of no window.
HWND BoundWindow(const QObject* object);
