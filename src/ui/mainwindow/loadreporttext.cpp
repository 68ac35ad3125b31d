#include "ui/mainwindow/loadreporttext.h"

#include "core/errors/errortext.h"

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
    parts.append(report.added == 1 ? QStringLiteral("1 file added.")
                                   : QStringLiteral("%1 files added.").arg(report.added));
    if (report.stopped)
        parts.append(QStringLiteral("Loading aborted."));
    if (!report.unreadable.isEmpty()) {
        const LoadReport::Unreadable& first = report.unreadable.first();
        QString text = QStringLiteral("Could not read %1").arg(first.path);
        const QString reason = reasonOf(first.error);
        if (!reason.isEmpty())
            text += QStringLiteral(" (%1)").arg(reason);
        if (report.unreadable.size() > 1)
            text += QStringLiteral(" and %1 more").arg(report.unreadable.size() - 1);
        parts.append(text + u'.');
    }
    if (!report.undecodableNames.isEmpty()) {
        const qsizetype count = report.undecodableNames.size();
        parts.append(count == 1 ? QStringLiteral("Skipped 1 name that is not valid UTF-8.")
                                : QStringLiteral("Skipped %1 names that are not valid UTF-8.").arg(count));
    }
    return parts.join(u' ');
}
