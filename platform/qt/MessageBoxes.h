#pragma once
// Message boxes as real modal boxes: the icon and buttons of their style, owned by their window,
// Enter on the default button (the first unless the style names another) and Esc on Cancel or No
// where the box has one (OK on a box with only OK). A box does not run a loop of its own: it sets
// the request's answer, and the model's nested loop, which waits for that, ends.
#include "platform/ui/Backend.h"

#include <QMessageBox>
#include <functional>
#include <memory>
#include <vector>

QMessageBox::Icon MessageBoxIcon(UINT style);
QMessageBox::StandardButton MessageBoxButton(int answer);
int MessageBoxAnswer(QMessageBox::StandardButton button);

class MessageBoxes
{
  public:
    // `windowOf` gives the widget of a model window (null if none).
    explicit MessageBoxes(std::function<QWidget*(HWND)> windowOf);
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    void Show(MessageBoxRequest& request);
    void Close(MessageBoxRequest& request);

  private:
    struct OpenBox
    {
        MessageBoxRequest* request;
        std::unique_ptr<QMessageBox> box;
    };

    std::function<QWidget*(HWND)> m_windowOf;
    std::vector<OpenBox> m_open;
};
