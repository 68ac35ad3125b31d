#include "core/filelist/fileloader.h"
#include "core/filelist/pathparts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// real/sub and real/q are folders; link -> real/sub and music/Queen -> ../real/q.
class DotDotPaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = QDir(m_dir.path()).canonicalPath();
        for (const char* folder : {"real/sub", "real/q", "music", "plain"})
            ASSERT_TRUE(QDir().mkpath(path(QString::fromUtf8(folder))));
        for (const char* file : {"x.mp3", "real/x.mp3", "real/q/a.mp3"})
            write(QString::fromUtf8(file), "bytes");
        ASSERT_EQ(::symlink("real/sub", QFile::encodeName(path(u"link"_s)).constData()), 0);
        ASSERT_EQ(::symlink("../real/q", QFile::encodeName(path(u"music/Queen"_s)).constData()), 0);
    }
    QString path(const QString& relative) const { return m_root + u'/' + relative; }
    void write(const QString& relative, const QByteArray& content)
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir m_dir;
    QString m_root;
};

} // namespace

TEST_F(DotDotPaths, ResolvesTheLevelsUpToTheLastDotDotAsTheKernelDoes)
{
    const QList<std::pair<QString, QString>> cases = {
        {u"link/../x.mp3"_s, u"real/x.mp3"_s},
        {u"link/./../x.mp3"_s, u"real/x.mp3"_s},
        {u"link//../../x.mp3"_s, u"x.mp3"_s},
        {u"link/../sub/../x.mp3"_s, u"real/x.mp3"_s},
        {u"plain/../x.mp3"_s, u"x.mp3"_s},
        {u"link/.."_s, u"real"_s},
        // After the last "..", a linked folder keeps the name the user sees.
        {u"plain/../music/Queen/a.mp3"_s, u"music/Queen/a.mp3"_s},
        {u"music/Queen/../q/a.mp3"_s, u"real/q/a.mp3"_s},
        // What the kernel cannot reach stays unreachable, never another file.
        {u"gone/../x.mp3"_s, u"gone/../x.mp3"_s},
        {u"x.mp3/../x.mp3"_s, u"x.mp3/../x.mp3"_s},
    };
    for (const auto& [given, clean] : cases)
        EXPECT_EQ(CleanAbsolutePath(path(given)), path(clean)) << given.toStdString();

    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path(u"link"_s)));
    EXPECT_EQ(CleanAbsolutePath(u"../x.mp3"_s), path(u"real/x.mp3"_s));
    QDir::setCurrent(saved);
}

TEST_F(DotDotPaths, LoadingAndPlaylistsTakeTheFileTheKernelReaches)
{
    write(u"plain/list.m3u"_s, "../link/../x.mp3\n../link/../../x.mp3\n");
    write(u"link/list.m3u"_s, "../x.mp3\n");
    clsCollection collection;
    FileLoader loader(collection);
    loader.load({path(u"link/../x.mp3"_s), path(u"plain/list.m3u"_s), path(u"link/list.m3u"_s)});
    QStringList loaded;
    for (const clsID3* tags : collection.Items())
        loaded.append(tags->Filename());
    EXPECT_EQ(loaded, (QStringList{path(u"real/x.mp3"_s), path(u"x.mp3"_s)}));
    EXPECT_EQ(loader.report().duplicates, 2);
}
