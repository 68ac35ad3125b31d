#include "clitree.h"
#include "support/clirunner.h"
#include "support/mp3builder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Mp3Builder;

namespace {

// The pictures mutagen reads, sorted by type: [mime, type, description, hex bytes].
const char kPicturesScript[] = R"(
import sys, json
from mutagen.id3 import ID3
t = ID3(sys.argv[1])
pictures = sorted([[f.mime, int(f.type), f.desc, f.data.hex()] for f in t.getall("APIC")], key=lambda p: p[1])
print(json.dumps({"pictures": pictures}))
)";

QJsonArray Picture(const char* mime, int type, const QString& description, const QByteArray& bytes)
{
    return {QString::fromLatin1(mime), type, description, QString::fromLatin1(bytes.toHex())};
}

QByteArray PngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray kBackBytes = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(50, 'b');

class CliCover : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    /// An MP3 file with a title and a back cover, as a 2.3 tag.
    QString mp3(const QString& name)
    {
        const QString file = path(name);
        QDir().mkpath(file.left(file.lastIndexOf(u'/')));
        EXPECT_TRUE(WriteFile(file, Id3v2Tag({TextFrame("TIT2", u"Song"),
                                                PictureFrame(3, "image/jpeg", 4, u"back", kBackBytes)})
                                            + SilentMpegFrames(3)));
        return file;
    }

    CliResult run(const QStringList& arguments, int watchdogSeconds = 120) const
    {
        return RunCli(arguments, m_folder.filePath(QStringLiteral("config")), watchdogSeconds);
    }

    QJsonArray pictures(const QString& file) const
    {
        return PythonJson(kPicturesScript, file)[u"pictures"].toArray();
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(CliCover, TagSetsAPictureByItsContentAndRemoveCoverTakesItAway)
{
    const QString a = mp3(QStringLiteral("album/a.mp3"));
    const QString b = mp3(QStringLiteral("album/b.mp3"));
    // A BMP named .png: read by its content, stored as PNG.
    QImage drawing(4, 3, QImage::Format_RGB32);
    drawing.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(drawing.save(path(QStringLiteral("front.png")), "BMP"));

    const CliResult set = run({QStringLiteral("tag"), QStringLiteral("--cover"), path(QStringLiteral("front.png")),
                               QStringLiteral("--id3v2"), QStringLiteral("4"), path(QStringLiteral("album"))});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    const QJsonArray afterSet = pictures(a);
    ASSERT_EQ(afterSet.size(), 2);
    EXPECT_EQ(afterSet[0].toArray()[0].toString(), QStringLiteral("image/png"));
    EXPECT_EQ(afterSet[0].toArray()[1].toInt(), 3);
    const QByteArray stored = QByteArray::fromHex(afterSet[0].toArray()[3].toString().toLatin1());
    EXPECT_EQ(QImage::fromData(stored, "PNG").convertToFormat(QImage::Format_RGB32), drawing);
    EXPECT_EQ(afterSet[1].toArray(), Picture("image/jpeg", 4, QStringLiteral("back"), kBackBytes));
    EXPECT_EQ(pictures(b), afterSet);

    const CliResult removed = run({QStringLiteral("tag"), QStringLiteral("--remove-cover"), a});
    ASSERT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_EQ(pictures(a), QJsonArray({Picture("image/jpeg", 4, QStringLiteral("back"), kBackBytes)}));
    EXPECT_TRUE(removed.out.contains(a + QStringLiteral(" - [OK] File tagged successfully.")));
}

TEST_F(CliCover, ACoverThatCannotBeUsedStopsTheCommandBeforeAnyFile)
{
    mp3(QStringLiteral("album/a.mp3"));
    ASSERT_TRUE(WriteFile(path(QStringLiteral("notes.jpg")), "just text"));
    ASSERT_TRUE(WriteFile(path(QStringLiteral("front.jpg")), PngOf(2, 2)));
    // Files that are no pictures to read: an endless device, a link to it
    // under a picture's name, a pipe no one writes to, and a file that only
    // claims a picture's start.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.png"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    ASSERT_TRUE(WriteFile(path(QStringLiteral("huge.png")), PngOf(2, 2) + QByteArray(10 * 1024 * 1024, '\0')));
    struct Case {
        QStringList arguments;
        QString message;
    };
    const QString notRegular = QStringLiteral("not a regular file");
    const Case cases[] = {
        {{QStringLiteral("--cover"), path(QStringLiteral("notes.jpg"))}, QStringLiteral("not a picture that can be read")},
        {{QStringLiteral("--cover"), path(QStringLiteral("gone.jpg"))}, QStringLiteral("No such file or directory")},
        {{QStringLiteral("--cover"), path(QStringLiteral("front.jpg")), QStringLiteral("--remove-cover")},
         QStringLiteral("cannot be used together")},
        {{QStringLiteral("--cover"), QStringLiteral("/dev/zero")}, notRegular},
        {{QStringLiteral("--cover"), path(QStringLiteral("zero.png"))}, notRegular},
        {{QStringLiteral("--cover"), path(QStringLiteral("pipe.png"))}, notRegular},
        {{QStringLiteral("--cover"), path(QStringLiteral("huge.png"))}, QStringLiteral("larger than 10 MB")},
        {{QStringLiteral("--cover"), path(QStringLiteral("album"))}, QStringLiteral("Is a directory")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto before = TreeSnapshot(path(QStringLiteral("album")));
        // A run that waits on the pipe is stopped and fails here.
        const CliResult result =
            run(QStringList{QStringLiteral("tag")} + c.arguments + QStringList{path(QStringLiteral("album"))}, 20);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(TreeSnapshot(path(QStringLiteral("album"))), before);
    }
}

TEST_F(CliCover, ExtractSavesBesideTheFilesAndNeverOverAFileUnlessAsked)
{
    const QString a = mp3(QStringLiteral("album/a.mp3"));
    const QString b = mp3(QStringLiteral("album/b.mp3"));
    const QString bare = path(QStringLiteral("other/none.mp3"));
    QDir().mkpath(path(QStringLiteral("other")));
    ASSERT_TRUE(WriteFile(bare, Id3v2Tag({TextFrame("TIT2", u"Bare")}) + SilentMpegFrames(2)));

    const QStringList extract = {QStringLiteral("cover"), QStringLiteral("--extract"), path(QStringLiteral("album"))};
    const CliResult first = run(extract);
    EXPECT_EQ(first.exitCode, 0) << first.out.toStdString() << first.err.toStdString();
    EXPECT_EQ(FileBytes(path(QStringLiteral("album/cover.jpg"))), kBackBytes);
    EXPECT_TRUE(first.out.contains(a + QStringLiteral(" - [OK] Cover saved.")));
    EXPECT_TRUE(first.out.contains(b + QStringLiteral(" - [OK] Cover already saved")));

    ASSERT_TRUE(WriteFile(path(QStringLiteral("album/cover.jpg")), "keep me"));
    const CliResult again = run(extract);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.out.contains(a + QStringLiteral(" - [ERROR] A file of that name already exists")));
    EXPECT_EQ(FileBytes(path(QStringLiteral("album/cover.jpg"))), "keep me");

    const CliResult replaced = run(extract + QStringList{QStringLiteral("--replace"), QStringLiteral("-o"), QStringLiteral("cover")});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.out.toStdString();
    EXPECT_EQ(FileBytes(path(QStringLiteral("album/cover.jpg"))), kBackBytes);

    const CliResult none = run({QStringLiteral("cover"), QStringLiteral("--extract"), QStringLiteral("-o"),
                                QStringLiteral("%ti"), bare});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.out.contains(bare + QStringLiteral(" - [ERROR] The file has no cover.")));

    const CliResult noAction = run({QStringLiteral("cover"), path(QStringLiteral("album"))});
    EXPECT_EQ(noAction.exitCode, 2);
}

TEST_F(CliCover, ExtractNeverSavesOverAudioOrAFolderEvenWhenReplacing)
{
    // A picture whose stored MIME type claims "image/mp3" but whose bytes are
    // no picture: named after that claim, "-o %ti" would land on the file itself.
    const QString song = path(QStringLiteral("music/song.mp3"));
    QDir().mkpath(path(QStringLiteral("music")));
    ASSERT_TRUE(WriteFile(song, Id3v2Tag({TextFrame("TIT2", u"song"),
                                          PictureFrame(3, "image/mp3", 3, u"", QByteArray(500, 'x'))})
                                    + SilentMpegFrames(3)));
    // A file with a JPEG cover beside an MP3 file and a folder named as pictures.
    const QString withJpeg = mp3(QStringLiteral("music/a.mp3"));
    mp3(QStringLiteral("music/front.jpg"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("music/art.jpg"))));
    struct Case {
        const char* name;
        QString file;
        QString pattern;
        QString message;  // follows "<file> - [ERROR] "
    };
    const Case cases[] = {
        {"the stored MIME type names the audio file", song, QStringLiteral("%ti"),
         QStringLiteral("The cover is in no known picture format (JPEG, PNG, GIF, BMP, WebP); it is not saved.")},
        {"an MP3 file by the picture's name", withJpeg, QStringLiteral("front"),
         path(QStringLiteral("music/front.jpg")) + QStringLiteral(" holds MP3 audio or tags")},
        {"a folder by the picture's name", withJpeg, QStringLiteral("art"),
         path(QStringLiteral("music/art.jpg")) + QStringLiteral(" is a folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = TreeSnapshot(path(QStringLiteral("music")));
        const CliResult result = run({QStringLiteral("cover"), QStringLiteral("--extract"), QStringLiteral("-o"),
                                      c.pattern, QStringLiteral("--replace"), c.file});
        EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.startsWith(c.file + QStringLiteral(" - [ERROR] ") + c.message))
            << result.out.toStdString();
        EXPECT_EQ(TreeSnapshot(path(QStringLiteral("music"))), before);
    }
}

TEST_F(CliCover, ShowJsonGivesTheShownPicturesFactsAndNothingWithoutOne)
{
    const QString withCover = path(QStringLiteral("with.mp3"));
    const QByteArray png = PngOf(7, 5);
    ASSERT_TRUE(WriteFile(withCover, Id3v2Tag({PictureFrame(3, "image/jpeg", 4, u"back", kBackBytes),
                                               PictureFrame(3, "image/png", 3, u"", png)},
                                              {.major = 4})
                                         + SilentMpegFrames(2)));
    const QString without = path(QStringLiteral("without.mp3"));
    ASSERT_TRUE(WriteFile(without, Id3v2Tag({TextFrame("TIT2", u"x")}) + SilentMpegFrames(2)));

    const CliResult result = run({QStringLiteral("show"), QStringLiteral("--json"), withCover, without});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(lines[0].toUtf8()).object();
    EXPECT_EQ(first[u"cover"].toObject(), QJsonObject({{QStringLiteral("mime"), QStringLiteral("image/png")},
                                                       {QStringLiteral("width"), 7},
                                                       {QStringLiteral("height"), 5},
                                                       {QStringLiteral("bytes"), png.size()}}));
    EXPECT_EQ(first.keys().size(), 13);
    const QJsonObject second = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    EXPECT_FALSE(second.contains(u"cover"));
    EXPECT_EQ(second[u"title"].toString(), QStringLiteral("x"));

    // The text lines name no picture.
    const CliResult text = run({QStringLiteral("show"), withCover});
    EXPECT_FALSE(text.out.contains(u"cover"));
}
