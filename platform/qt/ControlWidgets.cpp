/*
 * Widgets that leave their state to the model. Check boxes and radio buttons never change their
 * own mark. A link button paints underlined text. A dialog hands its close request to a callback
 * instead of closing.
 */
#include "platform/qt/ControlWidgets.h"

#include <QCloseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace
{
// sizeHint and paintEvent share these flags, so the measured size matches the text as drawn.
constexpr int kLinkTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
}

ModelRadioButton::ModelRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    // The model keeps one mark per group; the widget must not clear its siblings by itself.
    setAutoExclusive(false);
}

LinkButton::LinkButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

QSize LinkButton::sizeHint() const
{
    return fontMetrics().size(kLinkTextFlags, text());
}

void LinkButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QFont font = painter.font();
    font.setUnderline(true);
    painter.setFont(font);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    // A disabled link uses the disabled window-text colour instead of the link colour.
    painter.setPen(isEnabled() ? palette().color(group, QPalette::Link)
                               : palette().color(group, QPalette::WindowText));
    painter.drawText(rect(), kLinkTextFlags, text());
    if (hasFocus())
    {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

DialogWidget::DialogWidget(HWND window, ImageCache& images, QWidget* parent,
                           std::function<void()> closeRequested)
    : ModelPainted<QWidget>(window, images, parent), m_closeRequested(std::move(closeRequested))
{
}

void DialogWidget::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the widget open, and the callback lets the model decide what
    // happens.
    event->ignore();
    if (m_closeRequested)
        m_closeRequested();
}
