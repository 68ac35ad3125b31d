#pragma once

#include <QLineEdit>

/// A box that holds at most one digit: typing a digit replaces what it
/// holds, Backspace empties it, every other typed character is thrown away.
/// Keys that move the focus or press the dialog's buttons still work.
class DigitBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DigitBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
