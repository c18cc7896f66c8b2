/*
 * Makes the live widget for one model window and wires the user's actions on it back to the model
 * as posted input. MakeWidget dispatches on the window's kind to a maker, then names the widget,
 * sets its focus policy and hides it. WidgetSync later puts the window's state onto it. Buttons
 * and links post a click, a combo box posts the chosen entry, and a top-level dialog posts a close
 * command from its close button. StaticDisplayText gives a static's shown text, with mnemonics
 * stripped when there is no buddy.
 */
#include "platform/qt/WidgetFactory.h"

#include "platform/qt/AnimationWidget.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/DialogUnits.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/WindowState.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{
QString Qs(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

void ReportClicks(QAbstractButton* button, HWND window)
{
    // The button is the connection's context, so the connection ends with the widget; the lambda
    // keeps the window handle by value.
    QObject::connect(button, &QAbstractButton::clicked, button, [window] { PostClick(window); });
}

QWidget* MakeButton(HWND window, QWidget* parent)
{
    QAbstractButton* button = nullptr;
    // Only the auto check box and auto radio styles get model-aware widgets; every other type,
    // plain check boxes included, becomes a push button.
    switch (window->style & BS_TYPEMASK)
    {
    case BS_AUTOCHECKBOX:
        button = new ModelCheckBox(parent);
        break;
    case BS_AUTORADIOBUTTON:
        button = new ModelRadioButton(QString(), parent);
        break;
    default:
    {
        auto* push = new QPushButton(parent);
        // Auto-default is off so that focusing a push button does not make it the Enter button;
        // which one is default comes from the model's defaultId.
        push->setAutoDefault(false);
        button = push;
        break;
    }
    }
    ReportClicks(button, window);
    return button;
}

QWidget* MakeComboBox(HWND window, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    // activated is emitted only for a user's choice, not for setCurrentIndex, so the model's own
    // selection changes post nothing back.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [window, combo](int index)
                     {
                         // The list shows the model's selection until the model has taken the user's choice.
                         const QSignalBlocker block(combo);
                         combo->setCurrentIndex(window->selection);
                         PostSelectEntry(window, index);
                     });
    return combo;
}

QWidget* MakeStatic(HWND window, QWidget* parent, ImageCache& images)
{
    auto* label = new StaticWidget(window, images, parent);
    label->setTextFormat(Qt::PlainText);
    // An etched line returns early; it keeps its frame and gets no alignment or word wrap.
    switch (window->style & SS_TYPEMASK)
    {
    case SS_ETCHEDHORZ:
        label->setFrameShape(QFrame::HLine);
        label->setFrameShadow(QFrame::Sunken);
        return label;
    default:
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    }
    // SS_CENTERIMAGE keeps the horizontal part of the alignment and swaps the vertical one, e.g.
    // left|top becomes left|vcenter.
    if (window->style & SS_CENTERIMAGE)
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

QWidget* MakeProgressBar(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    return bar;
}

QWidget* MakeDialog(HWND window, QWidget* parent, ImageCache& images)
{
    // Only a top-level dialog posts a close; for a child dialog page the close callback does
    // nothing.
    const bool topLevel = !window->IsChild();
    auto* dialog = new DialogWidget(window, images, parent,
                                    [window, topLevel]
                                    {
                                        if (topLevel)
                                            PostCloseCommand(window);
                                    });
    dialog->setFont(DialogFont(window->fontName, window->fontPointSize));
    if (topLevel)
    {
        QPalette palette = dialog->palette();
        palette.setColor(QPalette::Window, ToQColor(GetSysColor(COLOR_BTNFACE)));
        dialog->setPalette(palette);
        dialog->setAutoFillBackground(true);
    }
    return dialog;
}

QWidget* MakeControl(HWND window, QWidget* parent, ImageCache& images)
{
    switch (window->kind)
    {
    case WindowKind::Dialog:
        return MakeDialog(window, parent, images);
    case WindowKind::Button:
        return MakeButton(window, parent);
    case WindowKind::Link:
    {
        auto* link = new LinkButton(parent);
        ReportClicks(link, window);
        return link;
    }
    case WindowKind::ComboBox:
        return MakeComboBox(window, parent);
    case WindowKind::Static:
        return MakeStatic(window, parent, images);
    case WindowKind::Progress:
        return MakeProgressBar(parent);
    case WindowKind::Animate:
        return new AnimationWidget(window, images, parent);
    case WindowKind::Window:
        return new ModelPainted<QWidget>(window, images, parent);
    // A tool tip gets no widget, so MakeWidget returns null for it.
    case WindowKind::ToolTip:
        break;
    }
    return nullptr;
}

Qt::FocusPolicy FocusPolicyOf(HWND window)
{
    // WS_TABSTOP gives Tab and click focus; without it, buttons, links and combo boxes still take
    // focus by a click and all other kinds take none.
    if (window->style & WS_TABSTOP)
        return Qt::StrongFocus;
    switch (window->kind)
    {
    case WindowKind::Button:
    case WindowKind::Link:
    case WindowKind::ComboBox:
        return Qt::ClickFocus;
    default:
        return Qt::NoFocus;
    }
}
} // namespace

QWidget* MakeWidget(HWND window, QWidget* parent, ImageCache& images)
{
    QWidget* widget = MakeControl(window, parent, images);
    if (widget == nullptr)
        return nullptr;
    // The name uses the model id, e.g. control_1001, the same scheme TemplateRenderer uses.
    widget->setObjectName(QStringLiteral("control_%1").arg(window->id));
    widget->setFocusPolicy(FocusPolicyOf(window));
    // Hidden until SyncSubtree has placed and filled it, so a half-set widget never shows.
    widget->hide();
    return widget;
}

QString StaticDisplayText(const std::wstring& text, bool hasBuddy)
{
    // With a buddy the text goes unchanged, and QLabel itself turns '&' into a mnemonic for the
    // buddy.
    if (hasBuddy)
        return Qs(text);
    std::wstring shown;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // An '&' is dropped and the next character kept: "&&Save" shows "&Save" and "&Open" shows
        // "Open"; a lone '&' at the end has no next character and is kept.
        if (text[i] == L'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return Qs(shown);
}
