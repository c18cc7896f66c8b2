/*
 * Stores a model window's pointer on a widget as an integer property and reads it back; an unset
 * or cleared property gives a null window.
 */
#include "platform/qt/WindowBinding.h"

#include <QVariant>
#include <QWidget>

namespace
{
constexpr const char kWindowProperty[] = "rz4Window";
}

void BindWidget(QWidget& widget, HWND window)
{
    widget.setProperty(kWindowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

void UnbindWidget(QWidget& widget)
{
    widget.setProperty(kWindowProperty, QVariant());
}

HWND BoundWindow(const QObject* object)
{
    if (object == nullptr)
        return nullptr;
    const QVariant value = object->property(kWindowProperty);
    return value.isValid() ? reinterpret_cast<HWND>(value.value<quintptr>()) : nullptr;
}
