#include "ui/settings/digitbox.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

DigitBox::DigitBox(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(1);
    setAlignment(Qt::AlignCenter);
    // Pasting and dropping bypass the key rule; the validator holds them to
    // the same single digit.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), this));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void DigitBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace) {
        clear();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool isCharacter = !typed.isEmpty() && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!isCharacter) {
        // Tab, Enter, Esc and the arrows keep their usual meaning.
        if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Undo)
            || event->matches(QKeySequence::Redo) || event->matches(QKeySequence::Cut)
            || event->key() == Qt::Key_Delete) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9')
        setText(typed);
    event->accept();
}
