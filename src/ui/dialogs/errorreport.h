#pragma once

#include <QString>

#include <exception>
#include <functional>

class Prompter;
class QWidget;

/// The failure a guarded handler met: a number and its description.
struct ErrorInfo {
    int number = 0;
    QString description;

    /// The error of a caught exception: 7 "Out of memory" for an allocation
    /// failure, otherwise 51 "Internal error" with the exception's text.
    static ErrorInfo fromException(const std::exception& failure);
    /// The error of anything else that was thrown.
    static ErrorInfo unknown();
};

/// The report's one line: number, " - ", the quoted description,
/// " in procedure ", the procedure, " of ", the module and ".".
QString ErrorReportMessage(const ErrorInfo& error, const QString& procedureName, const QString& moduleName);

/// Shows the error report through `prompter`. When the user acknowledges it
/// with OK, `endProgram` runs (the program ends at once, saving nothing);
/// closing the report another way returns to the caller.
void ShowErrorReport(Prompter& prompter, QWidget* owner, const ErrorInfo& error, const QString& procedureName,
                     const QString& moduleName, const std::function<void()>& endProgram);

/// Ends the process at once, without any shut-down steps.
[[noreturn]] void EndProgramAtOnce();
