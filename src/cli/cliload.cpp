#include "cli/cliload.h"

#include "cli/output.h"
#include "core/errors/errortext.h"

#include <QSet>
#include <QStringDecoder>

namespace {

/// The arguments, as Qt spells them, whose bytes are not valid UTF-8.
QSet<QString>& undecodableArguments()
{
    static QSet<QString> arguments;
    return arguments;
}

QString errorMessage(const FileError& error)
{
    if (error.kind == FileError::Kind::System)
        return SystemErrorMessage(error.systemCode);
    return error.description;
}

void warnUndecodable(const QString& path)
{
    PrintErr(QStringLiteral("lorvane-cli: warning: skipped, the name is not valid UTF-8: %1\n").arg(path));
}

bool printWarnings(const LoadReport& report)
{
    for (const QString& path : report.missing)
        PrintErr(QStringLiteral("lorvane-cli: warning: no such file or folder: %1\n").arg(path));
    for (const LoadReport::Unreadable& skipped : report.unreadable)
        PrintErr(QStringLiteral("lorvane-cli: warning: cannot read %1: %2\n")
                     .arg(skipped.path, errorMessage(skipped.error)));
    for (const QString& path : report.undecodableNames)
        warnUndecodable(path);
    return report.missing.isEmpty() && report.unreadable.isEmpty() && report.undecodableNames.isEmpty();
}

} // namespace

void NoteUndecodableArguments(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(QByteArrayView(argv[i]));
        if (utf8.hasError())
            undecodableArguments().insert(decoded);
    }
}

bool LoadCliPaths(const QStringList& paths, clsCollection& collection, const CliFileAdded& added,
                  LoadReport* report)
{
    QStringList decodable;
    for (const QString& path : paths) {
        if (undecodableArguments().contains(path))
            warnUndecodable(path);
        else
            decodable.append(path);
    }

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
    loader.load(decodable);
    if (showProgress && collection.Count() >= 250)
        PrintErr(QStringLiteral("\r\x1b[K"));
    if (report)
        *report = loader.report();
    return printWarnings(loader.report()) && decodable.size() == paths.size();
}
