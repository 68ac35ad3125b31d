#include "cli/cliload.h"

#include "cli/output.h"
#include "core/errors/errortext.h"
#include "core/filelist/fileloader.h"

namespace {

QString errorMessage(const FileError& error)
{
    if (error.kind == FileError::Kind::System)
        return SystemErrorMessage(error.systemCode);
    return error.description;
}

bool printWarnings(const LoadReport& report)
{
    for (const QString& path : report.missing)
        PrintErr(QStringLiteral("lorvane-cli: warning: no such file or folder: %1\n").arg(path));
    for (const LoadReport::Unreadable& skipped : report.unreadable)
        PrintErr(QStringLiteral("lorvane-cli: warning: cannot read %1: %2\n")
                     .arg(skipped.path, errorMessage(skipped.error)));
    for (const QString& path : report.undecodableNames)
        PrintErr(QStringLiteral("lorvane-cli: warning: skipped, the name is not valid UTF-8: %1\n").arg(path));
    return report.missing.isEmpty() && report.unreadable.isEmpty() && report.undecodableNames.isEmpty();
}

} // namespace

bool LoadCliPaths(const QStringList& paths, clsCollection& collection, const CliFileAdded& added)
{
    FileLoader loader(collection);
    const bool showProgress = StderrIsTerminal();
    if (showProgress || added) {
        loader.setAddedCallback([&collection, &added, showProgress](const QString&, clsID3& tags) {
            if (added)
                added(tags);
            if (showProgress && collection.Count() % 250 == 0)
                PrintErr(QStringLiteral("\rLoading... %1 files").arg(collection.Count()));
        });
    }
    loader.load(paths);
    if (showProgress && collection.Count() >= 250)
        PrintErr(QStringLiteral("\r\x1b[K"));
    return printWarnings(loader.report());
}
