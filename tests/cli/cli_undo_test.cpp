// `undo` and `history` on the command line: a tag run and a rename run are
// listed, undone to the byte and path, and the undo is undone in turn.

#include "clitree.h"
#include "core/journal/journalstore.h"
#include "support/clirunner.h"
#include "support/journaltesting.h"
#include "support/mp3builder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The same time-line pattern as for tag runs; the character before the milliseconds depends on the
// locale.
const QRegularExpression kTimeLine(QStringLiteral("^Time elapsed: \\d+:\\d\\d\\D\\d\\d\\d$"));

// Each test gets its own journal (TemporaryJournal), a folder of audio files and a config folder;
// SetUp puts two tagged files into in/a and in/b.
class CliUndo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fields are artist, title, album and track; the tests tag or rename these two files
        // and compare the folder with TreeSnapshot.
        WriteTaggedMp3(path(QStringLiteral("in/a/x.mp3")),
                       {QStringLiteral("Artist"), QStringLiteral("First"), QStringLiteral("Album"), QStringLiteral("1")});
        WriteTaggedMp3(path(QStringLiteral("in/b/y.mp3")),
                       {QStringLiteral("Artist"), QStringLiteral("Second"), QStringLiteral("Album"), QStringLiteral("2")});
    }
    QString path(const QString& relative) const { return m_folder.filePath(relative); }
    // Every command gets the same m_config, so settings written by writeJournalSettings apply to
    // all later runs in the test.
    CliResult run(const QStringList& arguments) { return RunCli(arguments, m_config.path()); }
    // Parses one JSON object per stdout line, and the tests index the result newest run first. It
    // expects status 0, so a test that wants a failing history calls run directly.
    QList<QJsonObject> history()
    {
        const CliResult result = run({QStringLiteral("history"), QStringLiteral("--json")});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        QList<QJsonObject> runs;
        for (const QString& line : result.out.split(u'\n', Qt::SkipEmptyParts))
            runs.append(QJsonDocument::fromJson(line.toUtf8()).object());
        return runs;
    }

    /// Writes the program's settings file with these lines of its [JOURNAL] section.
    void writeJournalSettings(const QByteArray& lines)
    {
        // Overwrites any earlier settings file; the given lines follow the section header
        // unchanged, so callers end each one with CRLF.
        QDir().mkpath(m_config.filePath(QStringLiteral("lorvane")));
        QFile settings(m_config.filePath(QStringLiteral("lorvane/settings.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[JOURNAL]\r\n" + lines);
    }

    /// Gives run `from` the number `to` (its folder and its header), as if
    /// that many runs had gone before it.
    void renumber(qint64 from, qint64 to)
    {
        // Reads the run's header, changes its id, moves the run folder to the new number and
        // writes the header there.
        const QString journal = m_journal.folder();
        QFile file(RunFolderPath(journal, from) + QStringLiteral("run.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        RunHeader header;
        // DecodeHeader and WriteRunHeader return a value that is false on success, hence
        // ASSERT_FALSE.
        ASSERT_FALSE(DecodeHeader(file.readAll(), header));
        file.close();
        header.id = to;
        // The folder is renamed before the header is written, so WriteRunHeader writes into the
        // folder for the new id.
        ASSERT_TRUE(QDir().rename(RunFolderPath(journal, from), RunFolderPath(journal, to)));
        ASSERT_FALSE(WriteRunHeader(journal, header, false));
    }

    TemporaryJournal m_journal;
    QTemporaryDir m_folder;
    QTemporaryDir m_config;
};

} // namespace

TEST_F(CliUndo, TagRunIsListedUndoneAndRedone)
{
    const auto before = TreeSnapshot(m_folder.path());
    // A 3000-character comment makes each tag outgrow its old space, so the undo has to restore
    // rewritten files.
    ASSERT_EQ(run({QStringLiteral("tag"), QStringLiteral("--comment"), QString(3000, u'c'), path(QStringLiteral("in"))})
                  .exitCode,
              0);
    const auto tagged = TreeSnapshot(m_folder.path());

    QList<QJsonObject> runs = history();
    ASSERT_EQ(runs.size(), 1);
    // The exact keys of a history entry for a run that can be undone; "problem" appears only for a
    // run that cannot be.
    EXPECT_EQ(runs[0].keys(), (QStringList{"date", "failed", "files", "id", "kind", "pattern", "succeeded", "undoable",
                                           "undone"}));
    EXPECT_TRUE(runs[0]["undoable"].toBool());
    EXPECT_EQ(runs[0]["kind"].toString(), QStringLiteral("tag"));
    EXPECT_EQ(runs[0]["files"].toInt(), 2);
    EXPECT_EQ(runs[0]["succeeded"].toInt(), 2);
    EXPECT_EQ(runs[0]["failed"].toInt(), 0);
    EXPECT_FALSE(runs[0]["undone"].toBool());
    EXPECT_TRUE(QDateTime::fromString(runs[0]["date"].toString(), Qt::ISODate).isValid());

    // --dry-run changes neither the files nor the history.
    const CliResult dry = run({QStringLiteral("undo"), QStringLiteral("--dry-run")});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_EQ(TreeSnapshot(m_folder.path()), tagged);
    EXPECT_EQ(history().size(), 1) << "a dry run is no run";

    const CliResult undone = run({QStringLiteral("undo")});
    EXPECT_EQ(undone.exitCode, 0) << undone.err.toStdString();
    const QStringList lines = undone.out.split(u'\n', Qt::SkipEmptyParts);
    // Two restored files, y.mp3 first and then x.mp3, followed by the time line.
    ASSERT_EQ(lines.size(), 3) << undone.out.toStdString();
    EXPECT_EQ(lines[0], path(QStringLiteral("in/b/y.mp3")) + QStringLiteral(" - [OK] Tags restored successfully."));
    EXPECT_EQ(lines[1], path(QStringLiteral("in/a/x.mp3")) + QStringLiteral(" - [OK] Tags restored successfully."));
    EXPECT_TRUE(kTimeLine.match(lines[2]).hasMatch()) << lines[2].toStdString();
    EXPECT_EQ(TreeSnapshot(m_folder.path()), before);

    // The undo is itself a run: it is listed first with kind "undo", and the tag run is now marked
    // undone and no longer undoable.
    runs = history();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0]["kind"].toString(), QStringLiteral("undo"));
    EXPECT_TRUE(runs[1]["undone"].toBool());
    EXPECT_FALSE(runs[1]["undoable"].toBool()) << "undone already";
    EXPECT_FALSE(runs[1].contains(QStringLiteral("problem")));

    // The newest run not yet undone is the undo itself: undoing it redoes the tags.
    EXPECT_EQ(run({QStringLiteral("undo")}).exitCode, 0);
    // Undoing the undo brings back the tagged bytes, not just the same tags.
    EXPECT_EQ(TreeSnapshot(m_folder.path()), tagged);
}

TEST_F(CliUndo, RenameRunByNumberAndItsRefusals)
{
    const auto before = TreeSnapshot(m_folder.path());
    // Moves both files under sorted/<artist>/<album>/ and deletes the emptied in/a and in/b; the
    // undo must bring back the whole tree, folders included.
    ASSERT_EQ(run({QStringLiteral("rename"), QStringLiteral("--pattern"), QStringLiteral("%ar/%al/%tn - %ti"),
                   QStringLiteral("--move-to"), path(QStringLiteral("sorted")),
                   QStringLiteral("--delete-empty-folders"), path(QStringLiteral("in"))})
                  .exitCode,
              0);
    const QList<QJsonObject> runs = history();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0]["kind"].toString(), QStringLiteral("rename"));
    EXPECT_EQ(runs[0]["pattern"].toString(), QStringLiteral("%ar/%al/%tn - %ti"));
    // The run id comes from JSON as a number and is passed to undo as decimal text.
    const QString id = QString::number(runs[0]["id"].toInt());

    const CliResult undone = run({QStringLiteral("undo"), id});
    EXPECT_EQ(undone.exitCode, 0) << undone.err.toStdString();
    EXPECT_TRUE(undone.out.startsWith(path(QStringLiteral("in/b/y.mp3")) + QStringLiteral(" - [OK] ")))
        << undone.out.toStdString();
    EXPECT_EQ(TreeSnapshot(m_folder.path()), before);

    struct Refusal {
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    // A run undone already and an unknown run fail with status 1; a non-number, two numbers and an
    // unknown history format are usage errors with status 2. Each prints one line on stderr.
    const QList<Refusal> refusals = {
        {{QStringLiteral("undo"), id}, 1, "undone already"},
        {{QStringLiteral("undo"), QStringLiteral("99")}, 1, "Run 99"},
        {{QStringLiteral("undo"), QStringLiteral("one")}, 2, "no run number"},
        {{QStringLiteral("undo"), QStringLiteral("1"), QStringLiteral("2")}, 2, "one run at most"},
        {{QStringLiteral("history"), QStringLiteral("--yaml")}, 2, "yaml"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments.join(u' ').toStdString());
        const CliResult result = run(refusal.arguments);
        EXPECT_EQ(result.exitCode, refusal.exitCode);
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(refusal.says))) << result.err.toStdString();
        EXPECT_EQ(result.err.count(u'\n'), 1) << result.err.toStdString();
    }
    // None of the refusals may change the files.
    EXPECT_EQ(TreeSnapshot(m_folder.path()), before);
}

TEST_F(CliUndo, NothingToUndoAndAJournalTurnedOff)
{
    const CliResult nothing = run({QStringLiteral("undo")});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_TRUE(nothing.err.contains(QStringLiteral("no run to undo"))) << nothing.err.toStdString();
    // With no runs at all, history prints nothing.
    EXPECT_EQ(run({QStringLiteral("history")}).out, QString());

    writeJournalSettings("journal_enabled=0\r\n");
    // journal_enabled=0 in the program's settings keeps this tag run out of the journal, though
    // the files are still tagged.
    ASSERT_EQ(run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("T"), path(QStringLiteral("in"))})
                  .exitCode,
              0);
    EXPECT_TRUE(history().isEmpty());

    // A settings file given to the command decides, for tag and rename alike.
    const QString other = m_folder.filePath(QStringLiteral("other.ini"));
    // A separate settings file with journal_enabled=1, which overrides the program's setting when
    // passed with --settings.
    QFile otherSettings(other);
    ASSERT_TRUE(otherSettings.open(QIODevice::WriteOnly));
    otherSettings.write("[JOURNAL]\r\njournal_enabled=1\r\n");
    otherSettings.close();
    const QStringList runs[] = {
        {QStringLiteral("tag"), QStringLiteral("--settings"), other, QStringLiteral("--title"), QStringLiteral("U"),
         path(QStringLiteral("in"))},
        {QStringLiteral("rename"), QStringLiteral("--settings"), other, QStringLiteral("--pattern"),
         QStringLiteral("%ti"), path(QStringLiteral("in"))},
    };
    for (const QStringList& arguments : runs)
        ASSERT_EQ(run(arguments).exitCode, 0) << arguments.join(u' ').toStdString();
    // Both runs are recorded and listed newest first: the rename before the tag.
    const QList<QJsonObject> kept = history();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0]["kind"].toString(), QStringLiteral("rename"));
    EXPECT_EQ(kept[1]["kind"].toString(), QStringLiteral("tag"));
}

TEST_F(CliUndo, AJournalThatCannotBeWrittenChangesNothing)
{
    // The state folder is a file: no journal can be made in it.
    QTemporaryDir state;
    // A plain file stands where the state folder should be.
    const QString blocked = state.filePath(QStringLiteral("state"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Changes this test process's environment; the runs below rely on RunCli's child seeing it.
    qputenv("XDG_STATE_HOME", QFile::encodeName(blocked));
    const auto before = TreeSnapshot(m_folder.path());
    const CliResult result =
        run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("T"), path(QStringLiteral("in"))});
    // The run fails with status 1 before any file changes, and the message is on stdout.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.contains(QStringLiteral("The undo journal cannot be written"))) << result.out.toStdString();
    EXPECT_EQ(TreeSnapshot(m_folder.path()), before);
}

TEST_F(CliUndo, RunNumbersGoOnPastThirtyOneBits)
{
    ASSERT_EQ(run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("One"), path(QStringLiteral("in"))})
                  .exitCode,
              0);
    // Makes the first run's id 2147483647, the largest signed 32-bit value, so the next run must
    // get 2147483648.
    renumber(1, 2147483647);
    const auto afterOne = TreeSnapshot(m_folder.path());
    ASSERT_EQ(run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("Two"), path(QStringLiteral("in"))})
                  .exitCode,
              0);
    const auto afterTwo = TreeSnapshot(m_folder.path());

    QList<QJsonObject> runs = history();
    ASSERT_EQ(runs.size(), 2);
    // toInteger reads the id as a 64-bit value; toInt would return 0 for 2147483648, because it
    // does not fit.
    EXPECT_EQ(runs[0]["id"].toInteger(), 2147483648);
    EXPECT_EQ(runs[1]["id"].toInteger(), 2147483647);
    // Plain history starts each line with the id followed by two spaces.
    EXPECT_TRUE(run({QStringLiteral("history")}).out.startsWith(QStringLiteral("2147483648  ")));

    // Without a number the newest run is undone, not the one before it.
    const CliResult undone = run({QStringLiteral("undo")});
    EXPECT_EQ(undone.exitCode, 0) << undone.err.toStdString();
    EXPECT_EQ(TreeSnapshot(m_folder.path()), afterOne);
    runs = history();
    ASSERT_EQ(runs.size(), 3);
    // The undo got id 2147483649 and undid 2147483648, leaving 2147483647 as it was.
    EXPECT_EQ(runs[0]["id"].toInteger(), 2147483649);
    EXPECT_TRUE(runs[1]["undone"].toBool());
    EXPECT_FALSE(runs[2]["undone"].toBool());

    // A number beyond 31 bits is taken as given.
    const CliResult redone = run({QStringLiteral("undo"), QStringLiteral("2147483649")});
    // Undoing the undo by its full 64-bit number restores the state after the second tag run.
    EXPECT_EQ(redone.exitCode, 0) << redone.err.toStdString();
    EXPECT_EQ(TreeSnapshot(m_folder.path()), afterTwo);
}

TEST_F(CliUndo, UsedUpRunNumbersRefuseTheRunAndChangeNothing)
{
    // Keeping one run, a run that went on would drop the run there.
    writeJournalSettings("journal_keep_runs=1\r\n");
    // The first tag run, which later runs would have to drop, since only one run is kept.
    ASSERT_EQ(run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("One"), path(QStringLiteral("in"))})
                  .exitCode,
              0);
    const QString journal = m_journal.folder();

    // Two ways to use up the numbers: a real run renumbered to 9223372036854775807, the largest
    // signed 64-bit value, and a bare folder named 18446744073709551616, which is 2^64.
    const struct {
        QString name;
        bool isRun;  // with its header, as the program writes it
    } cases[] = {
        {QStringLiteral("9223372036854775807"), true},
        {QStringLiteral("18446744073709551616"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        if (c.isRun) {
            ASSERT_EQ(run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("Two"),
                           path(QStringLiteral("in"))})
                          .exitCode,
                      0);
            // NewestRunId finds the run just made, and toLongLong parses the 64-bit id from the
            // case's name.
            renumber(NewestRunId(journal), c.name.toLongLong());
        } else {
            ASSERT_TRUE(QDir(journal).mkdir(c.name));
        }
        // Snapshots of both the audio folder and the journal: the refused run must change neither.
        const auto files = TreeSnapshot(m_folder.path());
        const auto runs = TreeSnapshot(journal);

        const CliResult refused =
            run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("Three"), path(QStringLiteral("in"))});
        EXPECT_EQ(refused.exitCode, 1);
        // Status 1, with a message on stdout that names the folder blocking the next run number.
        EXPECT_TRUE(refused.out.contains(
            QStringLiteral("The undo journal cannot be written (the run numbers are used up: run %1 exists)")
                .arg(c.name)))
            << refused.out.toStdString();
        EXPECT_EQ(TreeSnapshot(m_folder.path()), files);
        EXPECT_EQ(TreeSnapshot(journal), runs);
        // Removing the case's folder leaves the journal with its one earlier run for the next
        // case.
        ASSERT_TRUE(QDir(journal + c.name).removeRecursively());
    }
}

TEST_F(CliUndo, ADamagedJournalIsAnErrorForThatRunOnly)
{
    ASSERT_EQ(run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("One"), path(QStringLiteral("in"))})
                  .exitCode,
              0);
    ASSERT_EQ(run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("Two"), path(QStringLiteral("in"))})
                  .exitCode,
              0);
    const QList<QJsonObject> runs = history();
    ASSERT_EQ(runs.size(), 2);
    // toInt is enough here because the ids in this test are small.
    const QString newest = QString::number(runs[0]["id"].toInt());
    QFile entries(m_journal.folder() + newest + QStringLiteral("/entries.bin"));
    ASSERT_TRUE(entries.open(QIODevice::ReadWrite));
    QByteArray bytes = entries.readAll();
    // Flips some bits of the middle byte of the newest run's entries.bin, so its entries no longer
    // read back.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
    entries.seek(0);
    entries.write(bytes);
    entries.close();
    const auto before = TreeSnapshot(m_folder.path());

    const CliResult undone = run({QStringLiteral("undo"), newest});
    // Status 1 with "Run <id>: The journal is damaged"; the files stay as they are and both runs
    // are still listed.
    EXPECT_EQ(undone.exitCode, 1);
    EXPECT_TRUE(undone.err.contains(QStringLiteral("Run %1: The journal is damaged").arg(newest)))
        << undone.err.toStdString();
    EXPECT_EQ(TreeSnapshot(m_folder.path()), before);
    EXPECT_EQ(history().size(), 2) << "the other run is still listed";

    QFile header(m_journal.folder() + newest + QStringLiteral("/run.json"));
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    // Replaces the whole header with bytes that do not read as a header: history then exits 1,
    // prints only the other run's line and names the bad run on stderr.
    header.write("\x89PNG\r\n");
    header.close();
    const CliResult listed = run({QStringLiteral("history"), QStringLiteral("--json")});
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_EQ(listed.out.count(u'\n'), 1) << listed.out.toStdString();
    EXPECT_TRUE(listed.err.contains(QStringLiteral("Run %1:").arg(newest))) << listed.err.toStdString();
}

TEST_F(CliUndo, HistorySaysWhichRunCannotBeUndoneAndWhy)
{
    for (const QString& title : {QStringLiteral("One"), QStringLiteral("Two")})
        ASSERT_EQ(run({QStringLiteral("tag"), QStringLiteral("--title"), title, path(QStringLiteral("in"))}).exitCode, 0);
    // DamageFirstRecord spoils the newest run's first journal entry but leaves its header
    // readable.
    DamageFirstRecord(m_journal.folder(), history()[0]["id"].toInteger());
    const QString reason = QStringLiteral("The journal is damaged: entry 1 cannot be read.");

    // history() expects exit status 0: the header still reads.
    const QList<QJsonObject> runs = history();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_FALSE(runs[0]["undoable"].toBool());
    EXPECT_EQ(runs[0]["problem"].toString(), reason);
    EXPECT_TRUE(runs[1]["undoable"].toBool());
    EXPECT_FALSE(runs[1].contains(QStringLiteral("problem")));

    const CliResult text = run({QStringLiteral("history")});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    const QStringList lines = text.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Text history ends the damaged run's line with the same reason in parentheses.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("  (cannot be undone: %1)").arg(reason))) << lines[0].toStdString();
    EXPECT_FALSE(lines[1].contains(QStringLiteral("cannot be undone"))) << lines[1].toStdString();
}

TEST_F(CliUndo, OneFileUnderTwoNamesIsUndoneToTheByte)
{
    // "in/alias" is "in/a" reached through a link: a run writes x.mp3 twice,
    // and the second write must start from what the first one wrote.
    ASSERT_EQ(::symlink("a", QFile::encodeName(path(QStringLiteral("in/alias"))).constData()), 0);
    // in/alias, a link to the sibling folder a, makes the same x.mp3 reachable under two names.
    const QStringList names = {path(QStringLiteral("in/a/x.mp3")), path(QStringLiteral("in/alias/x.mp3"))};
    // The bytes each case must return to after its undo.
    const QByteArray original = FileBytes(names[0]);
    // Two comments: a short one that fits in the tag, and one of 3000 characters that makes it
    // grow.
    const struct {
        const char* what;
        QString comment;
    } cases[] = {
        {"in place", QStringLiteral("short")},
        {"growing", QString(3000, u'c')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliResult tagged = run({QStringLiteral("tag"), QStringLiteral("--from-path"), QStringLiteral("%al/%ti"),
                                      QStringLiteral("--comment"), c.comment, names[0], names[1]});
        ASSERT_EQ(tagged.exitCode, 0) << tagged.out.toStdString() << tagged.err.toStdString();
        // The album is "alias" because the second name is tagged last and its folder fills %al.
        EXPECT_EQ(MutagenView(names[0])[u"TALB"].toString(), QStringLiteral("alias"));

        const CliResult undone = run({QStringLiteral("undo")});
        EXPECT_EQ(undone.exitCode, 0) << undone.out.toStdString() << undone.err.toStdString();
        // Both writes are undone and reported as [OK], and the file ends byte for byte as it was
        // before either write.
        EXPECT_EQ(undone.out.count(QStringLiteral(" - [OK] ")), 2) << undone.out.toStdString();
        EXPECT_EQ(FileBytes(names[0]), original);
    }
}

TEST_F(CliUndo, ARunThatOutgrowsTheJournalLimitDropsOlderRunsAndSaysSo)
{
    // Three files whose old tags (all kept for the undo) take 1.8 MB, under a
    // limit of 1 MB for all runs: the earlier run goes while this one runs,
    // and this one is kept whole.
    writeJournalSettings("journal_keep_megabytes=1\r\n");
    // The earlier run that the big run must push out of the 1 MB limit.
    ASSERT_EQ(run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("T"), path(QStringLiteral("in"))})
                  .exitCode,
              0);
    ASSERT_EQ(history().size(), 1);
    using namespace Mp3Builder;
    QDir().mkpath(path(QStringLiteral("big")));
    // Each tag holds a 600 KiB artist, so three old tags come to 3 × 614400 = 1843200 bytes, about
    // 1.8 MB, all of which the journal keeps.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(WriteFile(path(QStringLiteral("big/%1.mp3").arg(i)),
                              Id3v2Tag({TextFrame("TPE1", QString(600 * 1024, u'a'))}) + SilentMpegFrames(10)));

    const CliResult big =
        run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("T"), path(QStringLiteral("big"))});
    EXPECT_EQ(big.exitCode, 0) << big.out.toStdString();
    // The warning goes to stderr, but the run still exits 0.
    EXPECT_TRUE(big.err.contains(QStringLiteral("the undo journal of this run takes 1.8 MB, more than the 1 MB")))
        << big.err.toStdString();
    const QList<QJsonObject> kept = history();
    ASSERT_EQ(kept.size(), 1);
    // Only the big run, id 2, is left; run 1 has been dropped.
    EXPECT_EQ(kept[0]["id"].toInteger(), 2);
    EXPECT_EQ(run({QStringLiteral("undo")}).exitCode, 0);
    // Undoing it restores each file to exactly the bytes written above.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadFile(path(QStringLiteral("big/%1.mp3").arg(i))),
                  Id3v2Tag({TextFrame("TPE1", QString(600 * 1024, u'a'))}) + SilentMpegFrames(10));
}
