#include "ui/mainwindow/loadreporttext.h"

#include "core/errors/errortext.h"

#include <QCoreApplication>

namespace {

QString reasonOf(const FileError& error)
{
    if (error.kind == FileError::Kind::System)
        return SystemErrorMessage(error.systemCode);
    return error.description;
}

} // namespace

QString LoadReportText(const LoadReport& report)
{
    QStringList parts;
    // Two sentences rather than a plural form: the English text stays as it is
    // even where no translation is installed.
    parts.append(report.added == 1
                     ? QCoreApplication::translate("LoadReport", "1 file added.")
                     : QCoreApplication::translate("LoadReport", "%1 files added.").arg(report.added));
    if (report.stopped)
        parts.append(QCoreApplication::translate("LoadReport", "Loading aborted."));
    if (!report.unreadable.isEmpty()) {
        const LoadReport::Unreadable& first = report.unreadable.first();
        QString text = QCoreApplication::translate("LoadReport", "Could not read %1").arg(first.path);
        const QString reason = reasonOf(first.error);
        if (!reason.isEmpty())
            text += QStringLiteral(" (%1)").arg(reason);
        if (report.unreadable.size() > 1)
            text += QCoreApplication::translate("LoadReport", " and %1 more").arg(report.unreadable.size() - 1);
        parts.append(text + u'.');
    }
    if (!report.undecodableNames.isEmpty()) {
        const qsizetype count = report.undecodableNames.size();
        parts.append(count == 1
                         ? QCoreApplication::translate("LoadReport", "Skipped 1 name that is not valid UTF-8.")
                         : QCoreApplication::translate("LoadReport", "Skipped %1 names that are not valid UTF-8.")
                               .arg(count));
    }
    if (!report.foreignRecoveryCopies.isEmpty()) {
        QString text = QCoreApplication::translate("LoadReport", "A recovery copy made by another user was left alone: %1")
                           .arg(report.foreignRecoveryCopies.first());
        if (report.foreignRecoveryCopies.size() > 1)
            text += QCoreApplication::translate("LoadReport", " and %1 more").arg(report.foreignRecoveryCopies.size() - 1);
        parts.append(text + u'.');
    }
    return parts.join(u' ');
}
