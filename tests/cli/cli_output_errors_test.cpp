// An export or a run's log that the system refuses to write: the one line on
// standard error carries the system's message for the call that failed.
#include "cliprocess.h"
#include "clitree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

class CliOutputErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // The unprivileged user may enter and read everything; what it may
        // write decides each case.
        ASSERT_EQ(::chmod(QFile::encodeName(m_folder.path()).constData(), 0755), 0);
        WriteTaggedMp3(path(u"m/a.mp3"_s), {u"Queen"_s, u"One"_s, {}, u"1"_s});
        ASSERT_TRUE(QDir().mkpath(path(u"closed"_s)));
        ASSERT_TRUE(QDir().mkpath(path(u"open"_s)));
        ASSERT_EQ(::chmod(QFile::encodeName(path(u"open"_s)).constData(), 0777), 0);
        QFile old(path(u"open/old.txt"_s));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an old list\r\n");
        old.close();
        ASSERT_EQ(::chmod(QFile::encodeName(old.fileName()).constData(), 0644), 0);
    }
    QString path(const QString& relative) const { return m_folder.filePath(relative); }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(CliOutputErrors, TheMessageIsTheSystemsForTheFailedCall)
{
    const QStringList exportTo = {u"export"_s, u"--pattern"_s, u"%ti"_s, u"-o"_s};
    const QStringList tagLog = {u"tag"_s, u"--year"_s, u"1999"_s, u"--log"_s};
    struct Case {
        const char* name;
        QStringList command;
        QString output;  // relative to the temporary folder
        bool asNobody;
        QString message;
    };
    const QList<Case> cases = {
        {"an export in a folder the user may not write", exportTo, u"closed/list.txt"_s, true,
         u"DLLError (Permission denied)"_s},
        {"a log in a folder the user may not write", tagLog, u"closed/run.log"_s, true,
         u"DLLError (Permission denied)"_s},
        {"an export over a file the user may not write", exportTo, u"open/old.txt"_s, true,
         u"DLLError (Permission denied)"_s},
        {"a log over a file the user may not write", tagLog, u"open/old.txt"_s, true,
         u"DLLError (Permission denied)"_s},
        {"an export in a folder that does not exist", exportTo, u"gone/list.txt"_s, false,
         u"DLLError (No such file or directory)"_s},
        {"a log in a folder that does not exist", tagLog, u"gone/run.log"_s, false,
         u"DLLError (No such file or directory)"_s},
        {"an export below a file", exportTo, u"open/old.txt/list.txt"_s, false, u"DLLError (Not a directory)"_s},
    };
    const QMap<QString, QByteArray> before = TreeSnapshot(m_folder.path());
    for (const Case& c : cases) {
        const CliResult result = RunCliPlain(c.command + QStringList{path(c.output), path(u"m"_s)}, c.asNobody);
        EXPECT_EQ(result.exitCode, 1) << c.name << ": " << result.err.toStdString();
        EXPECT_EQ(result.err.count(u'\n'), 1) << c.name << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.startsWith(u"lorvane-cli: cannot "_s)) << c.name << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(path(c.output) + u": "_s + c.message + u'\n'))
            << c.name << ": " << result.err.toStdString();
        // Nothing changed: no file tagged without its log, no file left behind.
        EXPECT_TRUE(TreeSnapshot(m_folder.path()) == before) << c.name;
    }
}
