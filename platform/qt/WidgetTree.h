#pragma once
// The widgets of the live model windows: made when the model creates a window (with its
// subtree), kept in step with every change, deleted when the window is destroyed.
#include "platform/qt/InputFilter.h"
#include "platform/ui/WindowState.h"

#include <QPointer>
#include <QWidget>
#include <unordered_map>

class ImageCache;

class WidgetTree
{
  public:
    explicit WidgetTree(ImageCache& images);
    ~WidgetTree();
    WidgetTree(const WidgetTree&) = delete;
    WidgetTree& operator=(const WidgetTree&) = delete;

    void Changed(HWND window, WindowChange change);
    // The widget of `window`, or null.
    QWidget* Find(HWND window) const;
    ImageCache& Images() const { return m_images; }

  private:
    void Create(HWND window);
    void CreateSubtree(HWND window, QWidget* parent);
    void Destroy(HWND window);

    ImageCache& m_images;
    InputFilter m_filter;
    std::unordered_map<HWND, QPointer<QWidget>> m_widgets;
};
