/*
 * Shows model message boxes as non-blocking QMessageBox windows. The style bits choose the icon,
 * the buttons, the default button and the Esc button, and a finished handler writes the chosen
 * answer into the request. Each open box is kept beside its request's address so Close can find
 * it, disconnect it and destroy it.
 */
#include "platform/qt/MessageBoxes.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowTree.h"

#include <QAbstractButton>
#include <QWindow>
#include <algorithm>

namespace
{
// Bits 8 to 11 of the style: which button is the default (0: the first).
constexpr UINT kDefaultButtonMask = 0x0F00;
constexpr int kDefaultButtonShift = 8;

struct ButtonAnswer
{
    QMessageBox::StandardButton button;
    int answer;
};

// This one table drives both mappings. An answer missing from it has no button, and a button
// missing from it maps to 0.
constexpr ButtonAnswer kButtonAnswers[] = {
    {QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}, {QMessageBox::Yes, IDYES},
    {QMessageBox::No, IDNO}, {QMessageBox::Retry, IDRETRY},
};

// The box stays above its owner's window.
void OwnBy(QMessageBox& box, QWidget* owner)
{
    if (owner == nullptr)
        return;
    // winId creates the native window, so windowHandle exists when the transient parent is set.
    box.winId();
    if (QWindow* ownerWindow = owner->window()->windowHandle())
        box.windowHandle()->setTransientParent(ownerWindow);
}
} // namespace

QMessageBox::Icon MessageBoxIcon(UINT style)
{
    // Every other icon value shows no icon.
    switch (style & MB_ICONMASK)
    {
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton MessageBoxButton(int answer)
{
    for (const ButtonAnswer& pair : kButtonAnswers)
        if (pair.answer == answer)
            return pair.button;
    return QMessageBox::NoButton;
}

int MessageBoxAnswer(QMessageBox::StandardButton button)
{
    for (const ButtonAnswer& pair : kButtonAnswers)
        if (pair.button == button)
            return pair.answer;
    return 0;
}

MessageBoxes::MessageBoxes(std::function<QWidget*(HWND)> windowOf) : m_windowOf(std::move(windowOf)) {}

MessageBoxes::~MessageBoxes() = default;

void MessageBoxes::Show(MessageBoxRequest& request)
{
    auto box = std::make_unique<QMessageBox>();
    box->setWindowTitle(QString::fromStdWString(request.caption));
    box->setText(QString::fromStdWString(request.text));
    box->setTextFormat(Qt::PlainText);
    box->setIcon(MessageBoxIcon(request.style));

    const std::vector<int> answers = MessageBoxAnswers(request.style);
    for (int answer : answers)
        box->addButton(MessageBoxButton(answer));
    const std::size_t defaultIndex = (request.style & kDefaultButtonMask) >> kDefaultButtonShift;
    // An index past the offered buttons falls back to the first. For example, a style naming the
    // third button on an OK-only box defaults to OK.
    box->setDefaultButton(MessageBoxButton(answers[defaultIndex < answers.size() ? defaultIndex : 0]));
    const int escapeAnswer = MessageBoxEscapeAnswer(request.style);
    box->setEscapeButton(MessageBoxButton(escapeAnswer));

    QMessageBox* shown = box.get();
    // The box is the connection's context, so the handler goes away when the box is destroyed.
    QObject::connect(shown, &QDialog::finished, shown,
                     [shown, &request, escapeAnswer](int)
                     {
                         // Closing the box by its window frame counts as Esc.
                         QAbstractButton* clicked = shown->clickedButton();
                         request.answer =
                             clicked ? MessageBoxAnswer(shown->standardButton(clicked)) : escapeAnswer;
                     });

    // Only a live owner is used, and the box is attached to the widget of that owner's top-level
    // window.
    OwnBy(*box, IsWindow(request.owner) ? m_windowOf(TopLevelOf(request.owner)) : nullptr);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    m_open.push_back(OpenBox{&request, std::move(box)});
}

void MessageBoxes::Close(MessageBoxRequest& request)
{
    const auto it = std::find_if(m_open.begin(), m_open.end(),
                                 [&request](const OpenBox& open) { return open.request == &request; });
    if (it == m_open.end())
        return;
    // Disconnecting removes the finished handler, so this box writes no answer into the request
    // after Close.
    it->box->disconnect();
    it->box->hide();
    // Erasing the entry destroys the box through its unique_ptr.
    m_open.erase(it);
}
