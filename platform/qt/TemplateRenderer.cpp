/*
 * Turns a dialog template into a widget tree that only shows it. RenderDialogTemplate makes the
 * window and sets its font, caption and fixed size from the template font's dialog units. It then
 * asks CreateControl for one widget per control. CreateControl picks a Qt widget by the control's
 * class name and style, and falls back to a centred empty label for any other class. Each control
 * then gets its id as a property, an object name, its converted geometry, and enabled and hidden
 * states from its style bits. No signals are connected, so nothing the user does is reported
 * anywhere.
 */
#include "platform/qt/TemplateRenderer.h"

#include "platform/qt/DialogUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace
{

QString Qs(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

QWidget* CreateButton(const DialogControlTemplate& control, QWidget* parent)
{
    // Only the type bits of the style decide the kind; every other type, BS_DEFPUSHBUTTON
    // included, becomes a push button.
    switch (control.style & BS_TYPEMASK)
    {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        return new QCheckBox(Qs(control.text), parent);
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return new QRadioButton(Qs(control.text), parent);
    default:
    {
        auto* button = new QPushButton(Qs(control.text), parent);
        // Only BS_DEFPUSHBUTTON makes the button Qt's default one, the one Enter presses.
        button->setDefault((control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        return button;
    }
    }
}

QWidget* CreateStatic(const DialogControlTemplate& control, QWidget* parent)
{
    // An etched horizontal line and a picture get no text; every other static type becomes a
    // wrapping plain-text label.
    switch (control.style & SS_TYPEMASK)
    {
    case SS_ETCHEDHORZ:
    {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case SS_BITMAP:
    {
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignCenter);
        return picture;
    }
    default:
    {
        auto* label = new QLabel(Qs(control.text), parent);
        // Plain text keeps characters such as '<' in the caption from being read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // Only SS_CENTER centres; any other text type, a right-aligned one too, is shown
        // left-aligned.
        const bool centred = (control.style & SS_TYPEMASK) == SS_CENTER;
        label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        return label;
    }
    }
}

QWidget* CreateLink(const DialogControlTemplate& control, QWidget* parent)
{
    // The text is HTML-escaped because the label is rich text; the link target is a placeholder
    // and nothing here reacts to activation.
    auto* link =
        new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(Qs(control.text).toHtmlEscaped()), parent);
    link->setTextFormat(Qt::RichText);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return link;
}

QWidget* CreateProgressBar(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    // The template carries no range, so the bar gets a fixed 0 to 100 and starts empty.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

QWidget* CreateControl(const DialogControlTemplate& control, QWidget* parent)
{
    const std::wstring& cls = control.className;
    if (cls == kClassButton)
        return CreateButton(control, parent);
    if (cls == kClassStatic)
        return CreateStatic(control, parent);
    if (cls == kClassComboBox)
        return new QComboBox(parent);
    if (cls == kClassProgress)
        return CreateProgressBar(parent);
    if (cls == kClassLink)
        return CreateLink(control, parent);
    auto* area = new QLabel(parent); // an animation, or a class this renderer does not know
    area->setAlignment(Qt::AlignCenter);
    return area;
}

// A combo box's template height includes its drop-down list; on screen it is one line high.
QRect ShownGeometry(const QWidget& widget, QRect geometry)
{
    if (qobject_cast<const QComboBox*>(&widget) != nullptr)
        geometry.setHeight(std::min(geometry.height(), widget.sizeHint().height()));
    return geometry;
}

} // namespace

std::unique_ptr<QWidget> RenderDialogTemplate(const DialogTemplate& dialog, QWidget* parent)
{
    auto window = std::make_unique<QWidget>(parent);
    const QFont font = DialogFont(dialog);
    const DialogUnitConverter units(font);
    window->setFont(font);
    window->setWindowTitle(Qs(dialog.caption));
    // The size is the template's cx and cy in dialog units, converted with the template font; a
    // fixed size also keeps the user from resizing it.
    window->setFixedSize(units.ToPixels(0, 0, dialog.cx, dialog.cy).size());

    for (const DialogControlTemplate& control : dialog.controls)
    {
        // Widgets are made in template order, which is also Qt's tab order; as children of the
        // window they are deleted with it.
        QWidget* widget = CreateControl(control, window.get());
        // The id property finds a control by id; the object name, e.g. control_1001 for id 1001,
        // finds it by name.
        widget->setProperty(kControlIdProperty, control.id);
        widget->setObjectName(QStringLiteral("control_%1").arg(control.id));
        widget->setGeometry(
            ShownGeometry(*widget, units.ToPixels(control.x, control.y, control.cx, control.cy)));
        widget->setEnabled((control.style & WS_DISABLED) == 0);
        // A control without WS_VISIBLE is hidden explicitly, because children of a window are
        // otherwise shown along with it.
        widget->setHidden((control.style & WS_VISIBLE) == 0);
    }
    return window;
}
