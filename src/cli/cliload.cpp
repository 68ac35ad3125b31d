#include "cli/cliload.h"

#include "cli/output.h"
#include "core/batch/unfinishedruns.h"
#include "core/errors/errortext.h"
#include "core/journal/journalsettings.h"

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
    for (const QString& path : report.foreignRecoveryCopies)
        PrintErr(QStringLiteral("lorvane-cli: warning: a recovery copy made by another user is left alone: %1\n")
                     .arg(path));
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

namespace {

QStringList decodablePaths(const QStringList& paths)
{
    QStringList decodable;
    for (const QString& path : paths) {
        if (undecodableArguments().contains(path))
            warnUndecodable(path);
        else
            decodable.append(path);
    }
    return decodable;
}

/// A run cut short may have left a file half written or in two places:
/// what it left is made whole before the files are read.
void settleUnfinishedRuns()
{
    for (const QString& note : SettleUnfinishedRuns(JournalFolder()))
        PrintErr(QStringLiteral("lorvane-cli: warning: %1\n").arg(note));
}

/// Counts the files as they come and shows the count on a terminal.
class ProgressLine {
public:
    ProgressLine() : m_shown(StderrIsTerminal()) {}
    bool shown() const { return m_shown; }
    void fileAdded()
    {
        if (m_shown && ++m_count % 250 == 0)
            PrintErr(QStringLiteral("\rLoading... %1 files").arg(m_count));
    }
    ~ProgressLine()
    {
        if (m_shown && m_count >= 250)
            PrintErr(QStringLiteral("\r\x1b[K"));
    }

private:
    bool m_shown;
    int m_count = 0;
};

} // namespace

bool LoadCliPaths(const QStringList& paths, clsCollection& collection, const CliFileAdded& added,
                  LoadReport* report, bool readTags)
{
    const QStringList decodable = decodablePaths(paths);
    settleUnfinishedRuns();
    FileLoader loader(collection);
    loader.setReadTags(readTags);
    {
        ProgressLine progress;
        if (progress.shown() || added) {
            loader.setAddedCallback([&added, &progress](const QString&, clsID3& tags) {
                if (added)
                    added(tags);
                progress.fileAdded();
            });
        }
        loader.load(decodable);
    }
    if (report)
        *report = loader.report();
    return printWarnings(loader.report()) && decodable.size() == paths.size();
}

namespace {

bool passPathsOn(const QStringList& paths, bool readPictureFacts, const CliFileWithPicture& each)
{
    const QStringList decodable = decodablePaths(paths);
    settleUnfinishedRuns();
    clsCollection nothingFiled;
    FileLoader loader(nothingFiled);
    loader.setReadPictureFacts(readPictureFacts);
    {
        ProgressLine progress;
        loader.setPassOn([&each, &progress, &loader](const clsID3& tags) {
            each(tags, loader.pictureFacts());
            progress.fileAdded();
        });
        loader.load(decodable);
    }
    return printWarnings(loader.report()) && decodable.size() == paths.size();
}

} // namespace

bool PassCliPathsOn(const QStringList& paths, const CliFileAdded& each)
{
    return passPathsOn(paths, false, [&each](const clsID3& tags, const PictureFacts&) { each(tags); });
}

bool PassCliPathsOnWithPictures(const QStringList& paths, const CliFileWithPicture& each)
{
    return passPathsOn(paths, true, each);
}
