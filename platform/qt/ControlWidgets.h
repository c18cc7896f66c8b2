#pragma once
// The widget classes the backend shows windows with. The model owns every state: a check box or
// radio button does not change its own mark when clicked; it reports the click, and the model's
// answer comes back as a change.
#include "platform/qt/Painting.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>

class ModelCheckBox : public QCheckBox
{
  public:
    using QCheckBox::QCheckBox;

  protected:
    void nextCheckState() override {}
};

class ModelRadioButton : public QRadioButton
{
  public:
    explicit ModelRadioButton(const QString& text, QWidget* parent);

  protected:
    void nextCheckState() override {}
};

// A button drawn as a link: underlined text in the link colour, exactly as large as its text.
class LinkButton : public QAbstractButton
{
  public:
    explicit LinkButton(QWidget* parent);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Static text, picture area or separator line, with what the tool's code drew into it.
using StaticWidget = ModelPainted<QLabel>;

// A dialog: a window of its own, or a page inside another dialog. Its close button asks the
// model, which decides whether the window closes.
class DialogWidget : public ModelPainted<QWidget>
{
  public:
    DialogWidget(HWND window, ImageCache& images, QWidget* parent, std::function<void()> closeRequested);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> m_closeRequested;
};
