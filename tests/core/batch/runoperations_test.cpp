// The per-file operations that the window and the command line both run:
// every case of the shared table gives its outcome as a value, and the
// recorded line is made from that value.

#include "core/batch/runoperations.h"

#include "core/batch/recordsink.h"
#include "core/filelist/clscollection.h"
#include "support/linessink.h"
#include "support/mp3builder.h"
#include "support/runcases.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Tag runs get default tagging settings and an empty third field, where other tests pass the
// manual-values function. Rename runs get default rename settings and the pattern the shared cases
// use.
BatchRun::Operation OperationFor(RunKind kind, clsCollection& collection)
{
    if (kind == RunKind::Tag)
        return TagRunOperation(collection, {TaggingSettings(), QString(), {}});
    return RenameRunOperation(collection, {RenameSettings(), RunCases::kRenamePattern});
}

} // namespace

TEST(RunOperations, EachCaseGivesItsOutcomeAndItsLine)
{
    // LayOut builds each case's files under root; AfterLoading runs once the file is in the list
    // and its key is known.
    for (const RunCases::Case& c : RunCases::All()) {
        if (c.fault == RunCases::Fault::ReadOnlyForNobody)
            continue;  // the command-line tests run that one as user 65534
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString root = folder.path();
        ASSERT_TRUE(RunCases::LayOut(c, root));
        clsCollection collection;
        collection.Add(RunCases::OldPath(root));
        const QString key = collection.lastIssuedKey();
        // The bytes are read before the run so a failure can be shown to leave the file unchanged.
        const QByteArray before = Mp3Builder::ReadFile(RunCases::OldPath(root));
        RunCases::AfterLoading(c, collection, key, root);

        LinesSink sink;
        BatchRun run({key}, OperationFor(c.kind, collection), sink, CollectionPathOf(collection));
        QList<FileOutcome> outcomes;
        run.onFileFinished([&](qsizetype, qsizetype, const FileOutcome& outcome) { outcomes.append(outcome); });
        run.runAll();

        // Exactly one outcome and two lines: the file's line and the closing time line.
        ASSERT_EQ(outcomes.size(), 1);
        ASSERT_EQ(sink.lines.size(), 2);
        EXPECT_EQ(sink.lines[0], RunCases::ExpectedLine(c, root, key)) << sink.lines[0].toStdString();
        EXPECT_EQ(outcomes[0].succeeded, c.succeeds);
        EXPECT_EQ(outcomes[0].message, QString::fromUtf8(c.message)) << outcomes[0].message.toStdString();
        // The recorded line must equal the line built from the outcome the callback received.
        EXPECT_EQ(outcomes[0].line(), sink.lines[0]);
        EXPECT_TRUE(sink.lines[1].startsWith(QStringLiteral("Time elapsed: ")));

        const bool moved = c.kind == RunKind::Rename && c.succeeds;
        // Only a successful rename moves the file: the old path must be gone and the new path must
        // map to the same key. A failure caused by a folder replacing the file is exempt from the
        // unchanged-bytes check, since the old path no longer holds the file.
        if (moved) {
            EXPECT_EQ(outcomes[0].newPath, RunCases::NewPath(root));
            EXPECT_EQ(collection.keyOfPath(RunCases::NewPath(root)), key);
            EXPECT_FALSE(QFile::exists(RunCases::OldPath(root)));
        } else if (!c.succeeds && c.fault != RunCases::Fault::FileReplacedByFolder) {
            // A failure leaves the file as it was, where it was.
            EXPECT_EQ(Mp3Builder::ReadFile(RunCases::OldPath(root)), before);
        }
        // The file already at the rename target must keep its own bytes.
        if (c.fault == RunCases::Fault::TargetTaken) {
            EXPECT_EQ(Mp3Builder::ReadFile(RunCases::NewPath(root)), QByteArray("taken"));
        }
    }
}

TEST(RunOperations, PathOfAKeyNoLongerInTheListIsTheKey)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(path, Mp3Builder::SilentMpegFrames(2)));
    clsCollection collection;
    collection.Add(path);
    const QString key = collection.lastIssuedKey();
    // pathOf is taken once and keeps reading the live collection; after Remove, the same function
    // falls back to returning the key.
    const BatchRun::PathOf pathOf = CollectionPathOf(collection);
    EXPECT_EQ(pathOf(key), path);
    collection.Remove(key);
    EXPECT_EQ(pathOf(key), key);
    // PathInCollection also returns a never-issued key unchanged.
    EXPECT_EQ(PathInCollection(collection, QStringLiteral("never issued")), QStringLiteral("never issued"));
}

TEST(RunOperations, TagRunReadsTheManualValuesForEveryFile)
{
    QTemporaryDir folder;
    clsCollection collection;
    for (const char* name : {"a.mp3", "b.mp3"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(Mp3Builder::WriteFile(path, Mp3Builder::SilentMpegFrames(2)));
        collection.Add(path);
    }
    // Each read raises the counter, so each file's artist shows which read it got; two files must
    // mean two reads, matched in Items() order.
    int reads = 0;
    const auto manual = [&reads] {
        ManualValues values = DefaultManualValues();
        values[0] = QStringLiteral("Artist %1").arg(++reads);
        return values;
    };
    LinesSink sink;
    BatchRun run(collection.Keys(), TagRunOperation(collection, {TaggingSettings(), QString(), manual}), sink,
                 CollectionPathOf(collection));
    run.runAll();
    EXPECT_EQ(reads, 2);
    const QList<clsID3*> items = collection.Items();
    EXPECT_EQ(items[0]->Artist, QStringLiteral("Artist 1"));
    EXPECT_EQ(items[1]->Artist, QStringLiteral("Artist 2"));
}
