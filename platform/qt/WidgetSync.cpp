/*
 * Copies the state of model windows onto their Qt widgets. SyncWidget sends one WindowChange to
 * the helper for that aspect, which reads the model window's fields and sets only that aspect; a
 * helper that finds another widget type does nothing. SyncSubtree brings a newly made subtree up
 * to date in a fixed order: label buddies first, then every lasting aspect of each widget, then
 * default buttons, then visibility from the leaves up, and focus last. Combo boxes are always set
 * with their signals blocked, so the model's own changes never come back as user input.
 */
#include "platform/qt/WidgetSync.h"

#include "platform/qt/AnimationWidget.h"
#include "platform/qt/Images.h"
#include "platform/qt/WidgetFactory.h"
#include "platform/qt/WidgetTree.h"
#include "platform/ui/Groups.h"
#include "platform/ui/WindowTree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace
{
QString Qs(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

bool IsSeparator(HWND window)
{
    // A separator is a static of the etched horizontal type; its label shows no text and gets no
    // buddy.
    return window->kind == WindowKind::Static && (window->style & SS_TYPEMASK) == SS_ETCHEDHORZ;
}

void CollectSubtree(HWND window, std::vector<HWND>& out)
{
    // Pre-order, so each window precedes its children and the reversed list has every child before
    // its parent.
    out.push_back(window);
    for (const auto& child : window->children)
        CollectSubtree(child.get(), out);
}

void SyncText(HWND window, QWidget& widget)
{
    // A dialog's text is its caption, shown only when the widget is a window of its own; a page
    // inside a frame has no title bar.
    if (window->kind == WindowKind::Dialog)
    {
        if (widget.isWindow())
            widget.setWindowTitle(Qs(window->text));
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(&widget))
    {
        // The buddy decides whether '&' is left to QLabel as a mnemonic or stripped here.
        if (!IsSeparator(window))
            label->setText(StaticDisplayText(window->text, label->buddy() != nullptr));
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
    {
        button->setText(Qs(window->text));
        button->update();
    }
}

void SyncVisible(HWND window, QWidget& widget)
{
    // A child widget just follows the flag; a top-level one is also made the active window when it
    // appears.
    if (!widget.isWindow())
    {
        widget.setVisible(window->visible);
        return;
    }
    if (!window->visible)
    {
        widget.hide();
        return;
    }
    widget.show();
    widget.activateWindow();
}

// Dialogs are not drawn disabled: a dialog is disabled while a message box or a modal dialog is
// up, and then only takes no input (see InputFilter).
void SyncEnabled(HWND window, QWidget& widget)
{
    if (window->kind != WindowKind::Dialog)
        widget.setEnabled(window->enabled);
}

// Tab goes to the checked button of a radio group, or to its tab stop while none is checked.
void SyncRadioTabStops(HWND radio, const WidgetTree& tree)
{
    // The group is found through its leader, so every member's focus policy is recomputed when any
    // member's check changes.
    const std::vector<HWND> group = RadioButtonsOfGroup(GroupLeader(radio));
    const auto checked =
        std::find_if(group.begin(), group.end(), [](HWND r) { return r->check == BST_CHECKED; });
    for (HWND member : group)
    {
        QWidget* widget = tree.Find(member);
        if (widget == nullptr)
            continue;
        // E.g. three radios with the second checked: only the second takes Tab, the others click
        // focus; with none checked, each member with WS_TABSTOP takes Tab.
        const bool stop = checked != group.end() ? member == *checked : (member->style & WS_TABSTOP) != 0;
        widget->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void SyncCheck(HWND window, QWidget& widget, const WidgetTree& tree)
{
    if (auto* box = qobject_cast<QCheckBox*>(&widget))
    {
        // Any check value other than checked or indeterminate shows as unchecked.
        box->setCheckState(window->check == BST_CHECKED         ? Qt::Checked
                           : window->check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                                : Qt::Unchecked);
    }
    else if (auto* radio = qobject_cast<QRadioButton*>(&widget))
    {
        radio->setChecked(window->check == BST_CHECKED);
        SyncRadioTabStops(window, tree);
    }
}

void SyncItems(HWND window, QWidget& widget)
{
    auto* combo = qobject_cast<QComboBox*>(&widget);
    if (combo == nullptr)
        return;
    // Blocked so that clearing and refilling the list emits no index-change signals.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::wstring& item : window->items)
        combo->addItem(Qs(item));
    // The model's selection is set after the refill; an index of -1 leaves the box without a
    // current entry.
    combo->setCurrentIndex(window->selection);
}

void SyncSelection(HWND window, QWidget& widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(&widget))
    {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(window->selection);
    }
}

// A progress bar shows its new position at once, also while the tool's code keeps the thread busy.
void SyncProgress(HWND window, QWidget& widget)
{
    if (auto* bar = qobject_cast<QProgressBar*>(&widget))
    {
        // The range is ordered first, so a model range of 100 to 0 becomes 0 to 100.
        bar->setRange(std::min(window->rangeLow, window->rangeHigh),
                      std::max(window->rangeLow, window->rangeHigh));
        bar->setValue(window->position);
        bar->repaint();
    }
}

void SyncImage(HWND window, QWidget& widget, ImageCache& images)
{
    // A null pixmap clears the icon; of the widget kinds, only buttons take this image here.
    const QPixmap pixmap = images.Pixmap(window->image.image);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
    {
        button->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
        button->setIconSize(pixmap.size());
    }
}

void SyncWindowIcon(HWND window, QWidget& widget, ImageCache& images)
{
    if (!widget.isWindow())
        return;
    QIcon icon;
    // Both the big and small images go into one QIcon so the platform can pick a size; with
    // neither, an empty icon is set.
    for (const IconSlot* slot : {&window->bigIcon, &window->smallIcon})
    {
        const QPixmap pixmap = images.Pixmap(slot->image);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    widget.setWindowIcon(icon);
}

// A top-level window with DS_CENTER sits in the middle of its owner, or of the screen.
void PlaceTopLevel(HWND window, QWidget& widget, const WidgetTree& tree)
{
    const CRect rect(window->rect);
    if ((window->style & DS_CENTER) == 0)
    {
        // Without DS_CENTER the window goes at the model's left and top.
        widget.move(rect.left, rect.top);
        return;
    }
    // Centring uses the owner's top-level widget while it is visible, else the screen's free area;
    // e.g. a 400 by 300 window in an area centred at (960, 540) moves to (760, 390).
    const QWidget* owner = window->owner ? tree.Find(TopLevelOf(window->owner)) : nullptr;
    const QRect area =
        owner && owner->isVisible() ? owner->frameGeometry() : widget.screen()->availableGeometry();
    widget.move(area.center() - QPoint(rect.Width() / 2, rect.Height() / 2));
}

void SyncRect(HWND window, QWidget& widget, const WidgetTree& tree)
{
    const CRect rect(window->rect);
    if (widget.isWindow())
    {
        // Top-level windows get a fixed size from the model, so the user cannot resize them.
        widget.setFixedSize(rect.Width(), rect.Height());
        PlaceTopLevel(window, widget, tree);
        return;
    }
    // The model's rect is used as the child's geometry inside its parent widget.
    QRect geometry(rect.left, rect.top, rect.Width(), rect.Height());
    // A drop-down list's height includes its list; on screen it is one line high.
    if (qobject_cast<QComboBox*>(&widget) != nullptr)
        geometry.setHeight(std::min(geometry.height(), widget.sizeHint().height()));
    widget.setGeometry(geometry);
}

void SyncFocus(HWND window, QWidget& widget)
{
    // Acts only when the model's focus is this window; nothing here takes Qt focus away.
    if (GetFocusWindow() == window)
        widget.setFocus(Qt::OtherFocusReason);
}

// The push button that Enter presses is drawn as the default one.
void SyncDefaultButtons(HWND window, const WidgetTree& tree)
{
    const HWND topLevel = TopLevelOf(window);
    std::vector<HWND> windows;
    // Every button of the top-level window is revisited, so the previous default loses its look
    // when defaultId changes.
    CollectSubtree(topLevel, windows);
    for (HWND button : windows)
        if (auto* push = qobject_cast<QPushButton*>(tree.Find(button)))
            push->setDefault(button->id == topLevel->defaultId && IsPushButton(button));
}

void SyncCloseButton(HWND window, QWidget& widget)
{
    if (!widget.isWindow())
        return;
    // Comparing first leaves the window untouched when the flags are already right.
    const Qt::WindowFlags flags = TopLevelWindowFlags(window);
    if (widget.windowFlags() == flags)
        return;
    // A widget that has never been shown has no native window yet, and setWindowFlags alone is
    // then enough.
    QWindow* handle = widget.windowHandle();
    if (handle == nullptr)
    {
        widget.setWindowFlags(flags);
        return;
    }
    // Changed in place: setting the widget's flags would take a shown window off the screen.
    widget.overrideWindowFlags(flags);
    handle->setFlags(flags);
}

// A static's mnemonic moves the focus to the next control that Tab stops at.
void SetBuddies(HWND dialog, const WidgetTree& tree)
{
    const auto& children = dialog->children;
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        // Each label's buddy is the first later sibling that has WS_TABSTOP and a widget; e.g. a
        // label, a static without tab stop, then a button gives the button.
        auto* label = qobject_cast<QLabel*>(tree.Find(children[i].get()));
        if (label == nullptr || IsSeparator(children[i].get()))
            continue;
        for (std::size_t j = i + 1; j < children.size(); ++j)
        {
            if ((children[j]->style & WS_TABSTOP) == 0)
                continue;
            if (QWidget* next = tree.Find(children[j].get()))
            {
                label->setBuddy(next);
                break;
            }
        }
    }
}
} // namespace

Qt::WindowFlags TopLevelWindowFlags(HWND window)
{
    // CustomizeWindowHint drops the default title bar buttons, so only the hints added here
    // appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // All bits of the WS_CAPTION mask must be set for a title bar; otherwise the window is
    // frameless.
    flags |= (window->style & WS_CAPTION) == WS_CAPTION ? Qt::WindowTitleHint : Qt::FramelessWindowHint;
    if (window->style & WS_SYSMENU)
    {
        flags |= Qt::WindowSystemMenuHint;
        // The close button needs both the system menu style and the model's enabled Close.
        if (window->closeEnabled)
            flags |= Qt::WindowCloseButtonHint;
    }
    return flags;
}

void SyncWidget(HWND window, QWidget& widget, WindowChange change, const WidgetTree& tree)
{
    switch (change)
    {
    case WindowChange::Text:
        SyncText(window, widget);
        break;
    case WindowChange::Visible:
        SyncVisible(window, widget);
        break;
    case WindowChange::Enabled:
        SyncEnabled(window, widget);
        break;
    case WindowChange::Check:
        SyncCheck(window, widget, tree);
        break;
    case WindowChange::Items:
        SyncItems(window, widget);
        break;
    case WindowChange::Selection:
        SyncSelection(window, widget);
        break;
    case WindowChange::Progress:
        SyncProgress(window, widget);
        break;
    case WindowChange::Image:
        SyncImage(window, widget, tree.Images());
        break;
    case WindowChange::Icon:
        SyncWindowIcon(window, widget, tree.Images());
        break;
    case WindowChange::Rect:
        SyncRect(window, widget, tree);
        break;
    case WindowChange::Animation:
        // Any widget other than an AnimationWidget ignores this change.
        if (auto* animation = dynamic_cast<AnimationWidget*>(&widget))
            animation->Sync();
        break;
    case WindowChange::Focus:
        SyncFocus(window, widget);
        break;
    case WindowChange::DefaultButton:
        SyncDefaultButtons(window, tree);
        break;
    case WindowChange::SystemMenu:
        SyncCloseButton(window, widget);
        break;
    case WindowChange::ToolTip:
        widget.setToolTip(Qs(window->toolTip));
        break;
    case WindowChange::Painted:
        // repaint() paints at once instead of at the next turn of the event loop.
        widget.repaint();
        break;
    case WindowChange::Url:
    // Url changes nothing shown; WidgetTree::Changed handles Created and Destroyed itself and
    // never passes them here.
    case WindowChange::Created:
    case WindowChange::Destroyed:
        break;
    }
}

void SyncSubtree(HWND window, const WidgetTree& tree)
{
    std::vector<HWND> windows;
    CollectSubtree(window, windows);
    // Buddies come before text, because SyncText strips mnemonics only from labels without a
    // buddy.
    for (HWND w : windows)
        if (w->kind == WindowKind::Dialog)
            SetBuddies(w, tree);
    // The lasting aspects, in this order. Selection is left out because Items also sets it. Focus,
    // Visible and DefaultButton are handled after the loop, and Painted is not needed for a new
    // widget.
    static constexpr WindowChange kState[] = {
        WindowChange::Rect,      WindowChange::Text,    WindowChange::Enabled,    WindowChange::Check,
        WindowChange::Items,     WindowChange::Image,   WindowChange::Icon,       WindowChange::Progress,
        WindowChange::Animation, WindowChange::ToolTip, WindowChange::SystemMenu,
    };
    for (HWND w : windows)
        if (QWidget* widget = tree.Find(w))
            for (WindowChange change : kState)
                SyncWidget(w, *widget, change, tree);
    // Default buttons are set once for the whole top-level window rather than once per widget.
    SyncDefaultButtons(window, tree);
    // Children first, so a window appears with its controls in place.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (QWidget* widget = tree.Find(*it))
            SyncVisible(*it, *widget);
    // Focus comes last, once the widgets are visible, and only when the focused window lies within
    // this subtree.
    if (HWND focus = GetFocusWindow(); focus == window || IsAncestorOf(window, focus))
        if (QWidget* widget = tree.Find(focus))
            SyncFocus(focus, *widget);
}
