#include "ui/dialogs/savefailure.h"

#include "core/errors/errortext.h"
#include "ui/dialogs/prompter.h"

#include <QCoreApplication>
#include <QDir>

void ReportSettingsWriteFailure(Prompter& prompter, QWidget* parent, const QString& title, const QString& path,
                                const FileError& error)
{
    QString reason = error.kind == FileError::Kind::System ? SystemErrorMessage(error.systemCode) : error.description;
    if (reason.isEmpty())
        reason = ErrorText(error);
    prompter.inform(parent, title,
                    QCoreApplication::translate("SettingsWriteFailure",
                                                "The settings could not be written to \"%1\".\n\n%2")
                        .arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Warning);
}
