/*
 * Routes Qt input on a bound widget to the model. Input to a window that cannot take input is
 * dropped, and a focus move by the user becomes the model's focus. Enter, Esc, and Space on a
 * button are posted to the top-level window as virtual keys. Arrow keys on a radio button post a
 * click on its neighbour in the group. Unbound objects and keys held with Alt, Ctrl or Meta pass
 * through to Qt.
 */
#include "platform/qt/InputFilter.h"

#include "platform/qt/WindowBinding.h"
#include "platform/ui/Groups.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WindowTree.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

namespace
{
bool IsUserInput(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

bool IsUserFocusReason(Qt::FocusReason reason)
{
    // Focus that comes from activation, popups or code is not reported to the model.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
}

// The user moved the keyboard focus there (Tab, a click, a mnemonic, a key on it).
void TakeFocus(HWND window)
{
    if (CanTakeInput(window))
        SetFocusWindow(window);
}

bool IsClickable(HWND window)
{
    return window->kind == WindowKind::Button || window->kind == WindowKind::Link;
}

// The radio button `steps` places away from `radio` in its group, among those that take input.
HWND NeighbourInGroup(HWND radio, int steps)
{
    std::vector<HWND> group = RadioButtonsOfGroup(GroupLeader(radio));
    // Buttons that cannot take input are removed, but `radio` itself stays so that its position
    // can still be found.
    std::erase_if(group, [radio](HWND other) { return other != radio && !CanTakeInput(other); });
    const auto it = std::find(group.begin(), group.end(), radio);
    if (it == group.end())
        return nullptr;
    const int count = static_cast<int>(group.size());
    const int index = static_cast<int>(it - group.begin());
    // The double modulo wraps in both directions. With 4 buttons, index 0 and steps -1 give ((-1 %
    // 4) + 4) % 4 = 3.
    return group[static_cast<std::size_t>(((index + steps) % count + count) % count)];
}

// The keys the model's dialog handles: Enter, Esc, and Space on a button; 0 for any other.
int DialogKey(int key, HWND window)
{
    switch (key)
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return static_cast<int>(VK_RETURN);
    case Qt::Key_Escape:
        return static_cast<int>(VK_ESCAPE);
    case Qt::Key_Space:
        // Space on any other kind returns 0, so that widget keeps Qt's own handling of it.
        return IsClickable(window) ? static_cast<int>(VK_SPACE) : 0;
    default:
        return 0;
    }
}

int ArrowSteps(int key)
{
    switch (key)
    {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}
} // namespace

bool InputFilter::eventFilter(QObject* watched, QEvent* event)
{
    HWND window = BoundWindow(watched);
    if (window == nullptr)
        return false;
    if (IsUserInput(event->type()) && !CanTakeInput(window))
        return true;

    if (event->type() == QEvent::FocusIn)
    {
        if (IsUserFocusReason(static_cast<QFocusEvent*>(event)->reason()))
            TakeFocus(window);
        // Focus events still pass on, so Qt updates the widget's focus itself.
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    const int virtualKey = DialogKey(key->key(), window);
    if (virtualKey != 0)
    {
        // Auto-repeat presses are ignored, so holding Enter posts only one key. Releases are
        // swallowed too, so the widget never acts on them.
        if (press && !key->isAutoRepeat())
        {
            // The key acts where the focus is on screen.
            if (window->kind != WindowKind::Dialog)
                TakeFocus(window);
            PostKey(TopLevelOf(window), static_cast<WPARAM>(virtualKey));
        }
        return true;
    }
    const int steps = ArrowSteps(key->key());
    if (steps == 0 || !IsRadioButton(window))
        return false;
    if (press)
        if (HWND next = NeighbourInGroup(window, steps))
            PostClick(next);
    return true;
}
