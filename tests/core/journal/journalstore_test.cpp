// Where the journal lives, how runs are started and kept within the limits,
// and what a journal that cannot be written does.

#include "core/journal/journalstore.h"
#include "core/journal/runjournal.h"
#include "support/journaltesting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Starts and ends a run with `entryBytes` bytes of noted tags; gives its id.
qint64 MakeRun(const QString& folder, const JournalSettings& settings, qsizetype entryBytes = 10)
{
    // start reports trouble through this FileError, where a truthy value means an error, so the
    // expectation below prints the description only when one is set.
    FileError error;
    std::unique_ptr<RunJournal> journal =
        RunJournal::start(folder, settings, QStringLiteral("tag"), QStringLiteral("%ti"), error);
    EXPECT_FALSE(error) << error.description.toStdString();
    // Without a journal there is nothing to note; 0 then stands for no run, since the first run
    // made in an empty folder is numbered 1.
    if (!journal)
        return 0;
    // One tag write is noted with entryBytes old bytes and ten new ones, so entryBytes sets how
    // large the run grows on disk, which the byte-limit cases depend on; the expectation wants no
    // error back.
    EXPECT_FALSE(journal->noteTagWrite(QStringLiteral("/x.mp3"), 100, QByteArray(entryBytes, 'o'), {},
                                       QByteArray(10, 'n'), 90, {}));
    // A true outcome marks the run as one that changed something; the test of a false outcome
    // shows that such a run is not kept at all.
    journal->noteOutcome(true);
    const qint64 id = journal->id();
    journal->finish();
    return id;
}

// Ids in the order ListRuns gives them, newest first, so the expected lists in the tests read from
// the newest run down.
QList<int> KeptIds(const QString& folder)
{
    QList<int> ids;
    for (const KeptRun& run : ListRuns(folder))
        ids.append(run.id);
    return ids;
}

/// Puts a finished run numbered `id` in the journal, as its own header says.
void PlaceRun(const QString& folder, qint64 id)
{
    // Only a finished header is written, with no entries; that is enough for ListRuns to show the
    // run and for the next new run to be numbered after it.
    RunHeader header;
    header.id = id;
    header.date = QDateTime::currentDateTimeUtc();
    header.kind = QStringLiteral("tag");
    header.finished = true;
    // An ASSERT in a void helper only returns from the helper; the calling test goes on but is
    // already marked failed.
    ASSERT_TRUE(QDir().mkpath(RunFolderPath(folder, id)));
    ASSERT_FALSE(WriteRunHeader(folder, header, false));
}

} // namespace

TEST(JournalStore, FolderIsBesideSettingsInPortableUseElseInTheStateFolder)
{
    QTemporaryDir programFolder;
    EXPECT_EQ(JournalFolderFor(programFolder.path(), QStringLiteral("/state")),
              QStringLiteral("/state/lorvane/journal/"));
    // An empty settings.ini is enough to switch to the portable place; the journal then goes
    // beside it, with the trailing slash kept.
    QFile settings(programFolder.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.close();
    EXPECT_EQ(JournalFolderFor(programFolder.path(), QStringLiteral("/state")),
              programFolder.path() + QStringLiteral("/journal/"));
}

TEST(JournalStore, StateHomeOrItsDefault)
{
    // The variable is saved here and put back after the loop, so later tests see the value they
    // started with.
    const QByteArray previous = qgetenv("XDG_STATE_HOME");
    struct Case {
        const char* value;
        QString expected;
    };
    // An empty value and a relative path are both passed over for the default under the home
    // folder, as the XDG base directory rules treat a relative path as invalid.
    const QList<Case> cases = {
        {"/var/somewhere", QStringLiteral("/var/somewhere/lorvane/journal/")},
        {"", QDir::homePath() + QStringLiteral("/.local/state/lorvane/journal/")},
        {"relative/path", QDir::homePath() + QStringLiteral("/.local/state/lorvane/journal/")},
    };
    for (const Case& c : cases) {
        qputenv("XDG_STATE_HOME", c.value);
        EXPECT_EQ(JournalFolder(), c.expected) << c.value;
    }
    qputenv("XDG_STATE_HOME", previous);
}

TEST(JournalStore, RunsAreNumberedAndListedNewestFirst)
{
    QTemporaryDir folder;
    // With default settings both runs are kept, so the numbering from 1 and the newest-first order
    // can be checked together.
    const int first = MakeRun(folder.path(), {});
    const int second = MakeRun(folder.path(), {});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    const std::vector<KeptRun> runs = ListRuns(folder.path());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].id, 2);
    EXPECT_TRUE(runs[0].header.finished);
    EXPECT_EQ(runs[0].header.files, 1);
    EXPECT_EQ(runs[0].header.pattern, QStringLiteral("%ti"));
}

TEST(JournalStore, ARunThatChangedNothingIsNotKept)
{
    QTemporaryDir folder;
    FileError error;
    auto journal = RunJournal::start(folder.path(), {}, QStringLiteral("tag"), {}, error);
    ASSERT_TRUE(journal);
    // The journal is destroyed without finish after a false outcome, and the folder then lists no
    // run, not even a damaged one.
    journal->noteOutcome(false);
    journal.reset();
    EXPECT_TRUE(ListRuns(folder.path()).empty());
}

TEST(JournalStore, LimitsDropTheOldestRunsFirst)
{
    struct Case {
        const char* name;
        JournalSettings settings;
        qsizetype entryBytes;
        QList<int> kept;
    };
    // Each case makes six runs, each noting one entry of entryBytes, and compares the ids left,
    // newest first; the settings are used as the switch, a limit on the number of runs and a limit
    // on their bytes. In the last case no run fits ten bytes, yet run 6 stays.
    const QList<Case> cases = {
        {"by count", {true, 3, qint64(1) << 30}, 10, {6, 5, 4}},
        // A run takes a little over 1300 bytes: two fit, three do not, the
        // newest run counted at its end.
        {"by bytes", {true, 50, 3000}, 1000, {6, 5}},
        {"the newest always", {true, 1, 10}, 1000, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        for (int i = 0; i < 6; ++i)
            MakeRun(folder.path(), c.settings, c.entryBytes);
        EXPECT_EQ(KeptIds(folder.path()), c.kept);
    }
}

TEST(JournalStore, DroppingSparesTheRunAboutToBeUndone)
{
    QTemporaryDir folder;
    for (int i = 0; i < 4; ++i)
        MakeRun(folder.path(), {});
    // The fourth argument spares run 1, and it takes one of the two places: 4 stays as the newest,
    // 1 as spared, while 3 and 2 go, so a spared run counts toward the limit.
    DropOldRuns(folder.path(), 2, qint64(1) << 30, 1);
    EXPECT_EQ(KeptIds(folder.path()), (QList<int>{4, 1}));
}

TEST(JournalStore, OffMeansNoJournalAndNoError)
{
    QTemporaryDir folder;
    FileError error;
    // Default settings have the journal on, as the other tests show; only the switch is turned off
    // here.
    JournalSettings off;
    off.enabled = false;
    EXPECT_FALSE(RunJournal::start(folder.path(), off, QStringLiteral("tag"), {}, error));
    EXPECT_FALSE(error);
    // Turning the journal off makes start return no journal without setting an error, and it
    // creates nothing in the folder.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST(JournalStore, AJournalThatCannotBeWrittenIsAnError)
{
    QTemporaryDir folder;
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));  // a file where the folder should be
    file.close();
    FileError error;
    // The journal folder would sit under blocked, which is a file and cannot hold folders; start
    // returns no journal and an error with the fixed prefix.
    EXPECT_FALSE(RunJournal::start(blocked + QStringLiteral("/journal"), {}, QStringLiteral("tag"), {}, error));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error.description.startsWith(QStringLiteral("The undo journal cannot be written")));
}

TEST(JournalStore, DamagedRunsAreListedWithTheirError)
{
    QTemporaryDir folder;
    MakeRun(folder.path(), {});
    const int damaged = MakeRun(folder.path(), {});
    QFile header(RunFolderPath(folder.path(), damaged) + QStringLiteral("run.json"));
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    header.write("{ not json");
    header.close();
    const std::vector<KeptRun> runs = ListRuns(folder.path());
    ASSERT_EQ(runs.size(), 2u);
    // The damaged run 2 is still listed in its place as the newest, carrying its error, and the
    // error text names the run by number.
    EXPECT_TRUE(runs[0].error);
    EXPECT_TRUE(JournalErrorText(runs[0].error).startsWith(QStringLiteral("Run 2: ")));
    EXPECT_FALSE(runs[1].error);
    // NewestUndoableRun passes over the damaged run 2 and gives 1.
    EXPECT_EQ(NewestUndoableRun(folder.path()), 1);

    RunHeader read;
    std::vector<JournalEntry> entries;
    // Both reads are expected to give a truthy result: the damaged run, and run 99, which was
    // never made.
    EXPECT_TRUE(ReadRun(folder.path(), damaged, read, entries));
    EXPECT_TRUE(ReadRun(folder.path(), 99, read, entries));
}

TEST(JournalStore, RunNumbersGoOnPastThirtyOneBits)
{
    QTemporaryDir folder;
    // 2147483647 is the largest 32-bit signed value, so the next run getting 2147483648 shows that
    // ids keep their full width through numbering, listing and lookup.
    PlaceRun(folder.path(), 2147483647);
    const qint64 next = MakeRun(folder.path(), {});
    EXPECT_EQ(next, qint64(2147483648));
    const std::vector<KeptRun> runs = ListRuns(folder.path());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].id, next);
    EXPECT_FALSE(runs[0].error);
    EXPECT_EQ(NewestUndoableRun(folder.path()), next);

    // With every run dropped, the last number given is still known.
    DropOldRuns(folder.path(), 0, 0);
    ASSERT_TRUE(ListRuns(folder.path()).empty());
    // Limits of zero runs and zero bytes dropped every run, yet the next id is one past the last
    // given rather than 1.
    EXPECT_EQ(MakeRun(folder.path(), {}), next + 1);

    // The largest number itself is still given, once.
    PlaceRun(folder.path(), kLargestRunId - 1);
    // Placing a run one below kLargestRunId lets the largest id itself go to a real run; the next
    // test shows that nothing is given after it.
    EXPECT_EQ(MakeRun(folder.path(), {}), kLargestRunId);
}

TEST(JournalStore, UsedUpRunNumbersRefuseANewRunAndChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> lay;
        QString says;
    };
    const QString largest = QString::number(kLargestRunId);
    const QList<Case> cases = {
        {"a run at the largest number", [](const QString& folder) { PlaceRun(folder, kLargestRunId); },
         QStringLiteral("run %1 exists").arg(largest)},
        {"a folder one beyond it",
         [](const QString& folder) { QDir(folder).mkdir(QStringLiteral("9223372036854775808")); },
         QStringLiteral("run 9223372036854775808 exists")},
        {"a folder of many digits",
         [](const QString& folder) { QDir(folder).mkdir(QStringLiteral("123456789012345678901234567890")); },
         QStringLiteral("run 123456789012345678901234567890 exists")},
        {"the last number given, its run dropped",
         [&largest](const QString& folder) {
             // Writing the largest id to last-run, with no run folder of that number, makes the
             // store see that id as given and its run as dropped.
             QFile last(folder + QStringLiteral("/last-run"));
             ASSERT_TRUE(last.open(QIODevice::WriteOnly));
             last.write(largest.toLatin1() + '\n');
         },
         QStringLiteral("run %1 was the last").arg(largest)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        MakeRun(folder.path(), {});
        c.lay(folder.path());
        // The tree is taken before start, so the comparison after it shows the refusal neither
        // dropped the run that keepOne would drop nor wrote any file.
        const FileTree before = TreeOf(folder.path());
        FileError error;
        // Keeping one run would drop the run there to make room.
        const JournalSettings keepOne{true, 1, qint64(1) << 30};
        EXPECT_FALSE(RunJournal::start(folder.path(), keepOne, QStringLiteral("tag"), {}, error));
        EXPECT_EQ(error.description,
                  QStringLiteral("The undo journal cannot be written (the run numbers are used up: %1)").arg(c.says));
        EXPECT_EQ(TreeOf(folder.path()), before);
    }

    // Names that are no run number at all are passed over as before.
    QTemporaryDir folder;
    // A zero-padded name, a word and a negative number are not taken as run numbers; they are
    // skipped and the first run still gets 1.
    for (const char* name : {"0009223372036854775807", "notes", "-1"})
        QDir(folder.path()).mkdir(QString::fromLatin1(name));
    EXPECT_EQ(MakeRun(folder.path(), {}), 1);
}
