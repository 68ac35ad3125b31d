#include "ui/dialogs/errorreport.h"

#include "ui/dialogs/prompter.h"

#include <QCoreApplication>

#include <cstdlib>
#include <new>

ErrorInfo ErrorInfo::fromException(const std::exception& failure)
{
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return {7, QCoreApplication::translate("ErrorReport", "Out of memory")};
    return {51, QCoreApplication::translate("ErrorReport", "Internal error: %1")
                    .arg(QString::fromLocal8Bit(failure.what()))};
}

ErrorInfo ErrorInfo::unknown()
{
    return {51, QCoreApplication::translate("ErrorReport", "Internal error")};
}

QString ErrorReportMessage(const ErrorInfo& error, const QString& procedureName, const QString& moduleName)
{
    return QCoreApplication::translate("ErrorReport", "%1 - \"%2\" in procedure %3 of %4.")
        .arg(QString::number(error.number), error.description, procedureName, moduleName);
}

void ShowErrorReport(Prompter& prompter, QWidget* owner, const ErrorInfo& error, const QString& procedureName,
                     const QString& moduleName, const std::function<void()>& endProgram)
{
    if (prompter.reportError(owner, ErrorReportMessage(error, procedureName, moduleName)) && endProgram)
        endProgram();
}

void EndProgramAtOnce()
{
    std::_Exit(EXIT_FAILURE);
}
