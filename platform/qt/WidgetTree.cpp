/*
 * Keeps a map from each model window to its widget and routes the model's changes through it.
 * Created builds and syncs the widget subtree, Destroyed deletes the widget, and every other
 * change is synced onto an existing widget. Through QPointer, an entry whose widget Qt already
 * deleted with its parent reads as null.
 */
#include "platform/qt/WidgetTree.h"

#include "platform/qt/WidgetFactory.h"
#include "platform/qt/WidgetSync.h"
#include "platform/qt/WindowBinding.h"
#include "platform/ui/WindowTree.h"

WidgetTree::WidgetTree(ImageCache& images) : m_images(images) {}

WidgetTree::~WidgetTree()
{
    // Top-level widgets take their children with them.
    for (auto& [window, widget] : m_widgets)
        if (widget && widget->isWindow())
            delete widget.data();
}

void WidgetTree::Changed(HWND window, WindowChange change)
{
    switch (change)
    {
    case WindowChange::Created:
        Create(window);
        break;
    case WindowChange::Destroyed:
        Destroy(window);
        break;
    default:
        if (QWidget* widget = Find(window))
            SyncWidget(window, *widget, change, *this);
        break;
    }
}

QWidget* WidgetTree::Find(HWND window) const
{
    const auto it = m_widgets.find(window);
    return it == m_widgets.end() ? nullptr : it->second.data();
}

void WidgetTree::Create(HWND window)
{
    // A child goes into its parent's widget; a top-level window stays above its owner's.
    QWidget* parent = window->parent ? Find(window->parent) : Find(TopLevelOf(window->owner));
    // A child whose parent has no widget gets none; a top-level window without an owner widget is
    // made with no parent.
    if (window->parent && parent == nullptr)
        return;
    CreateSubtree(window, parent);
    SyncSubtree(window, *this);
}

void WidgetTree::CreateSubtree(HWND window, QWidget* parent)
{
    QWidget* widget = MakeWidget(window, parent, m_images);
    if (widget == nullptr)
        return;
    if (!window->parent)
        widget->setWindowFlags(TopLevelWindowFlags(window));
    BindWidget(*widget, window);
    widget->installEventFilter(&m_filter);
    m_widgets[window] = widget;
    // Made in template order, so Qt's tab order is the template's.
    for (const auto& child : window->children)
        CreateSubtree(child.get(), widget);
}

void WidgetTree::Destroy(HWND window)
{
    const auto it = m_widgets.find(window);
    if (it == m_widgets.end())
        return;
    QPointer<QWidget> widget = it->second;
    m_widgets.erase(it);
    if (!widget)
        return;
    // Unbound first, so no event during hiding or deletion becomes input for the dying window.
    UnbindWidget(*widget);
    widget->hide();
    delete widget.data();
}
