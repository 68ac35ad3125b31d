#include "clitree.h"
#include "support/clirunner.h"
#include "support/mp3builder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Tags laid out wrong in ways found in the wild: what they hold must show,
// and a write must keep every frame and every audio byte.

namespace {

// Frames of a tag as mutagen reads them: id -> first text, APIC -> its
// picture data's size, TXXX -> its value.
QJsonObject MutagenFrames(const QString& path)
{
    static const char* const script = R"(
import sys, json
from mutagen.id3 import ID3
tags = ID3(sys.argv[1])
out = {}
for frame in tags.values():
    if frame.FrameID == "APIC":
        out["APIC"] = len(frame.data)
    elif frame.FrameID == "TXXX":
        out["TXXX:" + frame.desc] = str(frame.text[0])
    elif frame.FrameID.startswith("T"):
        out[frame.FrameID] = str(frame.text[0])
print(json.dumps(out))
)";
    return PythonJson(script, path);
}

QJsonObject ShownTags(const QString& path, const QString& config)
{
    const CliResult result = RunCli({u"show"_s, u"--json"_s, path}, config);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    return QJsonDocument::fromJson(result.out.toUtf8()).object();
}

QByteArray SyncsafeSize(qint64 size)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((size >> (21 - 7 * i)) & 0x7F);
    return bytes;
}

// The new tag's length as its header gives it.
qint64 TagLength(const QByteArray& file)
{
    qint64 size = 0;
    for (int i = 6; i < 10; ++i)
        size = (size << 7) | (uchar(file[i]) & 0x7F);
    return size + 10;
}

class CliMalformedTags : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(Mp3Builder::WriteFile(path, bytes));
        return path;
    }
    CliResult tag(const QStringList& arguments) { return RunCli(QStringList{u"tag"_s} + arguments, m_config); }

    QTemporaryDir m_folder;
    QString m_config = m_folder.filePath(u"config"_s);
    QByteArray m_audio = Mp3Builder::SilentMpegFrames(30);
};

} // namespace

TEST_F(CliMalformedTags, ExtendedHeaderFlagWithoutExtendedHeader)
{
    using namespace Mp3Builder;
    const QList<Frame> frames = {
        TextFrame("TIT2", u"Title"), TextFrame("TPE1", u"Artist"),
        {"APIC", QByteArray("\0image/png\0\x03\0", 13) + QByteArray(3000, '\x89')},
        {"TXXX", QByteArray("\0MOOD\0calm", 10)},
    };
    for (int major : {3, 4}) {
        SCOPED_TRACE(major);
        QByteArray tagBytes = Id3v2Tag(frames, {.major = major, .padding = 100});
        tagBytes[5] = char(0x40);  // the flag is set, no extended header follows
        const QString path = write(u"ext%1.mp3"_s.arg(major), tagBytes + m_audio);

        const QJsonObject shown = ShownTags(path, m_config);
        EXPECT_EQ(shown[u"title"].toString(), u"Title"_s);
        EXPECT_EQ(shown[u"artist"].toString(), u"Artist"_s);

        const CliResult result = tag({u"--year"_s, u"2000"_s, path});
        EXPECT_EQ(result.exitCode, 0) << result.out.toStdString() << result.err.toStdString();
        const QJsonObject read = MutagenFrames(path);
        EXPECT_EQ(read[u"TIT2"].toString(), u"Title"_s);
        EXPECT_EQ(read[u"TPE1"].toString(), u"Artist"_s);
        EXPECT_EQ(read[u"APIC"].toInt(), 3000);
        EXPECT_EQ(read[u"TXXX:MOOD"].toString(), u"calm"_s);
        EXPECT_TRUE(read.contains(u"TYER") || read.contains(u"TDRC"));
        const QByteArray after = Mp3Builder::ReadFile(path);
        EXPECT_EQ(after.mid(TagLength(after), m_audio.size()), m_audio);
    }
}

TEST_F(CliMalformedTags, ASizeThatClaimsTheAudioCostsNoAudioByte)
{
    using namespace Mp3Builder;
    // A 2.3 tag with two frames and no padding whose size claims four times
    // the file, and a 21-byte tag (header and one empty title frame) claiming
    // more than its frame, some of the file, or more than the whole file.
    const QByteArray full = Id3v2Tag({TextFrame("TIT2", u"Kept title"), TextFrame("TALB", u"Kept album")});
    const QByteArray tiny = Id3v2Tag({{"TIT2", QByteArray(1, '\0')}});
    ASSERT_EQ(tiny.size(), 21);
    struct Case { const char* name; QByteArray tag; qint64 claimed; };
    const Case cases[] = {
        {"fourfold", full, 4 * (full.size() + m_audio.size())},
        {"tiny2000", tiny, 2000},
        {"tiny10000", tiny, 10000},
        {"tiny40000", tiny, 40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray tagBytes = c.tag;
        tagBytes.replace(6, 4, SyncsafeSize(c.claimed - 10));
        const QString path = write(QString::fromLatin1(c.name) + u".mp3"_s, tagBytes + m_audio);

        const CliResult result = tag({u"--artist"_s, u"X"_s, path});
        EXPECT_EQ(result.exitCode, 0) << result.out.toStdString() << result.err.toStdString();
        const QByteArray after = Mp3Builder::ReadFile(path);
        const qint64 newTag = TagLength(after);
        EXPECT_EQ(after.size(), newTag + m_audio.size() + 128);
        EXPECT_EQ(after.mid(newTag, m_audio.size()), m_audio);
        const QJsonObject read = MutagenFrames(path);
        EXPECT_EQ(read[u"TPE1"].toString(), u"X"_s);
        if (c.tag == full) {
            EXPECT_EQ(read[u"TIT2"].toString(), u"Kept title"_s);
            EXPECT_EQ(read[u"TALB"].toString(), u"Kept album"_s);
        }
    }
}
