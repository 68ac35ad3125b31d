#include "support/journaltesting.h"

#include "core/batch/undorun.h"
#include "core/journal/journalsettings.h"
#include "core/journal/journalstore.h"
#include "support/linessink.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

TemporaryJournal::TemporaryJournal()
    : m_previous(qgetenv("XDG_STATE_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("XDG_STATE_HOME"))
{
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
}

TemporaryJournal::~TemporaryJournal()
{
    if (m_hadPrevious)
        qputenv("XDG_STATE_HOME", m_previous);
    else
        qunsetenv("XDG_STATE_HOME");
}

QString TemporaryJournal::folder() const
{
    return JournalFolder();
}

FileTree TreeOf(const QString& root)
{
    FileTree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        if (it.fileInfo().isDir())
            tree.insert(relative + u'/', QByteArray());
        else
            tree.insert(relative, Mp3Builder::ReadFile(path));
    }
    return tree;
}

void DamageFirstRecord(const QString& journalFolder, qint64 runId)
{
    constexpr qint64 kFirstBody = 16 + 4 + 8;  // the file's start, then the record's length and CRC
    QFile entries(RunFolderPath(journalFolder, runId) + QStringLiteral("entries.bin"));
    ASSERT_TRUE(entries.open(QIODevice::ReadWrite));
    char byte = 0;
    ASSERT_TRUE(entries.seek(kFirstBody) && entries.getChar(&byte));
    ASSERT_TRUE(entries.seek(kFirstBody) && entries.putChar(char(byte ^ 0x01)));
}

QList<FileOutcome> UndoWholeRun(qint64 runId, const UndoOptions& options, QString* error)
{
    QList<FileOutcome> outcomes;
    UndoRunSetup setup;
    if (const FileError failure = PrepareUndoRun(JournalFolder(), runId, options, JournalSettings(), setup)) {
        if (error)
            *error = JournalErrorText(failure);
        return outcomes;
    }
    LinesSink sink;
    {
        BatchRun run(setup.items, setup.operation, sink, setup.pathOf);
        run.onFileFinished([&](qsizetype, qsizetype, const FileOutcome& outcome) { outcomes.append(outcome); });
        run.runAll();
    }
    setup = {};  // the undo run's journal ends with its operation
    return outcomes;
}
