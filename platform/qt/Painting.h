#pragma once
// What the tool's code drew into a window, put on the window's widget: the background that the
// parent chose in OnCtlColor (a colour, or none so the parent shows through) and the recorded
// drawing. A window's own drawing lies under its content; drawing that another window made into
// it (a dialog's OnPaint drawing an image into a picture area) lies over it.
#include "platform/qt/Images.h"
#include "platform/ui/UiTypes.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

void PaintUnderContent(QPainter& painter, const QWidget& widget, HWND window, ImageCache& images);
void PaintOverContent(QPainter& painter, HWND window, ImageCache& images);

// A widget that shows the model's drawing around its own content.
template <class Base> class ModelPainted : public Base
{
  public:
    ModelPainted(HWND window, ImageCache& images, QWidget* parent)
        : Base(parent), m_window(window), m_images(images)
    {
    }

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            PaintUnderContent(painter, *this, m_window, m_images);
        }
        Base::paintEvent(event);
        QPainter painter(this);
        PaintOverContent(painter, m_window, m_images);
    }

  private:
    HWND m_window;
    ImageCache& m_images;
};
