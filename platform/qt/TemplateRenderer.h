#pragma once
// Builds real Qt widgets from a dialog template: one widget per control, placed at the
// template's position converted with the template font's metrics.
#include "platform/res/DialogTemplate.h"

#include <QWidget>
#include <memory>

// The property that carries a control's id on its widget.
inline constexpr const char kControlIdProperty[] = "rz4ControlId";

// A window for `dialog` with its controls as children, in template (tab) order. With a parent
// the window is a child of it (a page inside the frame); its position is then the parent's
// business.
std::unique_ptr<QWidget> RenderDialogTemplate(const DialogTemplate& dialog, QWidget* parent = nullptr);
