// The list's cell edits are journaled as one run between two runs: they are
// listed as an "edit" run and undone together.
#include "core/batch/editjournal.h"
#include "core/batch/runoperations.h"
#include "core/batch/undorun.h"
#include "core/filelist/clscollection.h"
#include "core/journal/journalsettings.h"
#include "core/journal/journalstore.h"
#include "core/patterns/taggingsettings.h"
#include "core/tags/clsid3.h"
#include "support/journaltesting.h"
#include "support/linessink.h"
#include "support/mp3builder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr std::size_t kTitle = 1;

QString WriteFile(const QTemporaryDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    Mp3Builder::WriteFile(path, Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TIT2", name)})
                                    + Mp3Builder::SilentMpegFrames(3) + Mp3Builder::Id3v1Tag({.title = "v1"}));
    return path;
}

// One cell edit of the title, as the list's editor writes it.
FileOutcome EditTitle(clsCollection& collection, const QString& path, const QString& title)
{
    clsID3& tag = *collection.item(collection.keyOfPath(path));
    ManualValues manual = DefaultManualValues();
    manual[kTitle] = title;
    return JournaledEdit(path, [&] {
        return TagOneFile(tag, manual, QString(), TagOneFileSwitches::cellEditor(), TaggingSettings());
    });
}

QStringList KindsAndCounts()
{
    QStringList runs;
    for (const KeptRun& run : ListRuns(JournalFolder()))
        runs.append(QStringLiteral("%1 %2").arg(run.header.kind).arg(run.header.files));
    return runs;
}

} // namespace

TEST(EditJournal, EditsBetweenTwoRunsAreOneRunUndoneTogether)
{
    TemporaryJournal journal;
    QTemporaryDir folder;
    const QString one = WriteFile(folder, QStringLiteral("one.mp3"));
    const QString two = WriteFile(folder, QStringLiteral("two.mp3"));
    const QString three = WriteFile(folder, QStringLiteral("three.mp3"));
    const FileTree before = TreeOf(folder.path());
    clsCollection collection;
    for (const QString& path : {one, two, three})
        collection.Add(path);

    ASSERT_TRUE(EditTitle(collection, one, QStringLiteral("First fix")).succeeded);
    ASSERT_TRUE(EditTitle(collection, two, QStringLiteral("Second fix")).succeeded);
    // The open edit run is listed with what it did so far.
    EXPECT_EQ(KindsAndCounts(), QStringList{QStringLiteral("edit 2")});

    // A run ends it; the next edit starts another.
    ManualValues manual = DefaultManualValues();
    manual[kTitle] = QStringLiteral("Tagged");
    {
        LinesSink sink;
        BatchRun run({collection.keyOfPath(three)},
                     TagRunOperation(collection, {TaggingSettings(), QString(), [manual] { return manual; }}), sink,
                     CollectionPathOf(collection));
        run.runAll();
    }
    ASSERT_TRUE(EditTitle(collection, one, QStringLiteral("Third fix")).succeeded);
    EndEditRun();
    EXPECT_EQ(KindsAndCounts(),
              (QStringList{QStringLiteral("edit 1"), QStringLiteral("tag 1"), QStringLiteral("edit 2")}));

    // Undone newest first, every file is as it was, byte for byte.
    for (const KeptRun& run : ListRuns(JournalFolder())) {
        QString error;
        for (const FileOutcome& outcome : UndoWholeRun(run.id, {}, &error))
            EXPECT_TRUE(outcome.succeeded) << outcome.line().toStdString();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    EXPECT_EQ(TreeOf(folder.path()), before);
}
