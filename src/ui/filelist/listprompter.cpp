/*
 * Answers the list's yes/no questions with a modal question box whose default button is Yes.
 */
#include "ui/filelist/listprompter.h"

#include <QMessageBox>

bool MessageBoxListPrompter::askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}
