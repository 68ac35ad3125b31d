// Two Lorvanes at once, the window and the command line, on the same file:
// the second writes it only once the first has put its new file in place,
// and starts from that, so neither change is lost.
#include "support/mp3builder.h"

#include "core/safety/writegroup.h"
#include "core/tags/clsid3.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(TwoPrograms, ASecondWriterWaitsForTheFirstsNewFileAndKeepsItsChange)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("song.mp3"));
    using namespace Mp3Builder;
    ASSERT_TRUE(WriteFile(path, Id3v2Tag({TextFrame("TIT2", u"Old")}, {.padding = 100}) + SilentMpegFrames(20)));

    // The first writer grows the tag; its new file waits in its group.
    WriteGroup group;
    WriteGroup::Scope joined(group);
    clsID3 first;
    first.setFilename(path);
    first.Album = QStringLiteral("First");
    first.Comments = QString(3000, u'c');
    ASSERT_TRUE(first.UpdateID3Tags(0, false));
    ASSERT_TRUE(group.hasPending());

    // The second changes the title meanwhile.
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(LORVANE_CLI_PATH),
                 {QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("Second"), path});
    ASSERT_TRUE(second.waitForStarted());
    QThread::msleep(700);
    group.commit();
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().toStdString();

    clsID3 reread;
    reread.setFilename(path);
    EXPECT_EQ(reread.Title, QStringLiteral("Second"));
    EXPECT_EQ(reread.Album, QStringLiteral("First"));
    EXPECT_EQ(reread.Comments, QString(3000, u'c'));
}

} // namespace
