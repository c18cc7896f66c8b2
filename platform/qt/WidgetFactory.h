#pragma once
// The widget that shows a model window, chosen by the window's kind and style, with what the user
// does on it connected to the model. The widget starts empty and hidden; WidgetSync gives it the
// window's state.
#include "platform/ui/UiTypes.h"

#include <QWidget>

class ImageCache;

// Null for a window that has no widget of its own (a tool tip: the tools show their tips).
QWidget* MakeWidget(HWND window, QWidget* parent, ImageCache& images);

// A static's text as shown: without a widget to move to, the mnemonic marks are dropped the way
// a static draws them ("&&" stays as one "&").
QString StaticDisplayText(const std::wstring& text, bool hasBuddy);
