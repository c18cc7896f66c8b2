#pragma once
// The keyboard and the focus as a dialog has them, with the model deciding. Installed on every
// widget of a window:
// - Enter, Esc and (on a button) Space go to the model as keys: Enter presses the default push
//   button, Esc presses Cancel while Cancel takes input, Space clicks the focused button.
// - Arrow keys on a radio button move to the next or previous button of its group and select it.
// - A focus move by the user (Tab, a click, a mnemonic) becomes the model's focus.
// - A window that cannot take input (its dialog is disabled while a message box or a modal
//   dialog is up) gets no mouse or key input, without being drawn disabled.
// Tab and mnemonics themselves are Qt's: the widgets are made in template order and only the
// model's tab stops take the focus by Tab.
#include <QObject>

class InputFilter : public QObject
{
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
