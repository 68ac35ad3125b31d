#include "support/mp3builder.h"
#include "tagfixture.h"

#include <QProcess>

using namespace Mp3Builder;

namespace {

// What mutagen, an independent reader, makes of a file: the title, the
// stream's bit rate, sample rate and length in tenths of a second.
QStringList MutagenView(const QString& path)
{
    const char script[] = R"(
import sys
from mutagen.mp3 import MP3
f = MP3(sys.argv[1])
title = f.tags.get('TIT2') if f.tags else None
print(title.text[0] if title else '')
print(f.info.bitrate, f.info.sample_rate, int(round(f.info.length * 10)))
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
}

} // namespace

TEST(Mp3Builder, SilentFramesHaveEncoderSizes)
{
    const QByteArray frames = SilentMpegFrames(100);
    qsizetype offset = 0;
    int padded = 0;
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(static_cast<unsigned char>(frames[offset]), 0xFF);
        const bool pad = (frames[offset + 2] & 0x02) != 0;
        padded += pad;
        offset += pad ? 418 : 417;
    }
    EXPECT_EQ(offset, frames.size());
    EXPECT_EQ(frames.size(), 100 * 144 * 128000 / 44100);
    EXPECT_GT(padded, 90);
}

TEST(Mp3Builder, AnIndependentReaderAgrees)
{
    const QString title = u"Z\u00E1\u0159\u00ED \u00FF\u00FF \u65E5\u672C"_qs;
    struct Case { const char* name; QByteArray tag; };
    const Case cases[] = {
        // (mutagen 1.46 reads an extended header and tag-level unsynchronisation
        // together wrongly: it takes bytes past the tag; so one of each here.)
        {"2.3 UTF-16, unsynchronised", Id3v2Tag({TextFrame("TIT2", title, Utf16)}, {.major = 3, .unsynchronise = true, .padding = 64})},
        {"2.3 extended header", Id3v2Tag({TextFrame("TIT2", title, Utf16)}, {.major = 3, .extendedHeader = true})},
        {"2.4 extended header, update", Id3v2Tag({TextFrame("TIT2", title, Utf8)}, {.major = 4, .update = true})},
        {"2.4 UTF-8, footer", Id3v2Tag({TextFrame("TIT2", title, Utf8)}, {.major = 4, .footer = true})},
        {"2.4 UTF-16BE, unsynchronised", Id3v2Tag({TextFrame("TIT2", title, Utf16BE)}, {.major = 4, .unsynchronise = true})},
        {"2.2 UTF-16", Id3v2Tag({TextFrame("TT2", title, Utf16)}, {.major = 2, .padding = 10})},
    };
    TagFixture fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = fixture.write(c.tag + SilentMpegFrames(441) + Id3v1Tag({.title = "v1"}));
        const QStringList view = MutagenView(path);
        ASSERT_GE(view.size(), 2);
        EXPECT_EQ(view[0], title);
        EXPECT_EQ(view[1], u"128000 44100 115"_qs);
    }
}
