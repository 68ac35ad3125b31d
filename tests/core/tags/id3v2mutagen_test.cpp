/*
 * Checks that tags written by mutagen, an independent ID3 writer run as a separate Python process,
 * are read correctly by clsID3 and CollectID3v2Frames. WriteWithMutagen tags an existing file of
 * silent MPEG frames made by TagFixture. One test reads the eleven mapped fields for each version
 * and encoding mutagen can write. The other collects the raw frames and compares the APIC payload
 * byte for byte. If python3 or mutagen is missing, WriteWithMutagen returns false and the tests
 * fail at their ASSERT.
 */
#include "core/tags/id3v2framestore.h"
#include "core/tags/id3v2size.h"
#include "tagfixture.h"

#include <QProcess>

using namespace Mp3Builder;

namespace {

// Writes tags with mutagen, an independent ID3 implementation, onto `path`.
// The fields are passed as arguments so no text is parsed by the script.
const char kWriteScript[] = R"(
import sys
from mutagen.id3 import ID3, TPE1, TIT2, TALB, TDRC, TRCK, COMM, TCON, TCOM, TOPE, TCOP, TENC, APIC
path, version, encoding = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
artist, title, album, year, track, comment, genre, composer = sys.argv[4:12]
tags = ID3()
for frame in (TPE1(encoding=encoding, text=artist), TIT2(encoding=encoding, text=title),
              TALB(encoding=encoding, text=album), TDRC(encoding=encoding, text=year),
              TRCK(encoding=encoding, text=track), TCON(encoding=encoding, text=genre),
              COMM(encoding=encoding, lang='ces', desc='popis', text=comment),
              TCOM(encoding=encoding, text=composer), TOPE(encoding=encoding, text='Original'),
              TCOP(encoding=encoding, text='(c) 2001'), TENC(encoding=encoding, text='Encoder'),
              APIC(encoding=encoding, mime='image/png', type=3, desc='cover',
                   data=b'\x89PNG\r\n\x1a\n' + bytes(range(256)) * 8)):
    tags.add(frame)
tags.save(path, v2_version=version, v1=2)
)";

// Runs the script through python3 -c. The path, version, encoding and field strings follow and
// become sys.argv[1] onward. A timeout of 60 s returns false with no message, and a non-zero exit
// also records stderr as a failure. True only for a normal exit with code 0.
bool WriteWithMutagen(const QString& path, int version, int encoding, const QStringList& fields)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral("-c"), QString::fromUtf8(kWriteScript), path,
                             QString::number(version), QString::number(encoding)} + fields);
    if (!python.waitForFinished(60000))
        return false;
    if (python.exitCode() != 0)
        ADD_FAILURE() << python.readAllStandardError().toStdString();
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace

TEST(ReadMutagenTags, Versions23And24InEveryUnicodeEncoding)
{
    // encoding is mutagen's value: 0 Latin-1, 1 UTF-16 with a byte-order mark, 2 UTF-16BE, 3
    // UTF-8. Version 2.3 gets only 0 and 1, since the ID3 standard adds the other two in 2.4.
    struct Case { const char* name; int version; int encoding; };
    const Case cases[] = {
        {"2.3 Latin-1", 3, 0}, {"2.3 UTF-16", 3, 1},
        {"2.4 UTF-16", 4, 1}, {"2.4 UTF-16BE", 4, 2}, {"2.4 UTF-8", 4, 3},
    };
    const QStringList unicode = {
        u"\u5742\u672C\u9F8D\u4E00"_qs,                       // artist, Japanese
        u"P\u0159\u00EDli\u0161 \u017Elu\u0165ou\u010Dk\u00FD k\u016F\u0148 \U0001F3B5"_qs,  // title, Czech and an emoji
        u"\u3046\u305F\u3068\u8A69"_qs,                       // album
        u"2004-06-12"_qs, u"7/12"_qs,
        u"\u00DApln\u011B\nnov\u00FD \u0159\u00E1dek"_qs,      // comment with a line break
        u"(17)Rock"_qs, u"Anton\u00EDn Dvo\u0159\u00E1k"_qs,
    };
    // The Latin-1 case needs fields that fit Latin-1. Its genre has no "(n)" prefix, so the genre
    // check differs by case.
    const QStringList latin = {
        u"Caf\u00E9 Artist"_qs, u"Na\u00EFve Title"_qs, u"Album"_qs, u"2004"_qs, u"7"_qs,
        u"Comment"_qs, u"Trip Hop"_qs, u"Composer"_qs,
    };
    TagFixture fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference, not a copy; both lists outlive the loop.
        const QStringList& fields = c.encoding == 0 ? latin : unicode;
        // Each case gets its own file, named after the case, so a failing file can be told apart.
        const QString path = fixture.write(SilentMpegFrames(20), QString::fromUtf8(c.name) + u".mp3"_qs);
        ASSERT_TRUE(WriteWithMutagen(path, c.version, c.encoding, fields));
        clsID3 tag;
        tag.setFilename(path);
        EXPECT_EQ(tag.Artist, fields[0]);
        EXPECT_EQ(tag.Title, fields[1]);
        EXPECT_EQ(tag.Album, fields[2]);
        // TDRC holds the full date, but Year keeps only its first four characters; the Latin-1
        // year "2004" is already four long.
        EXPECT_EQ(tag.Year, fields[3].left(4));
        EXPECT_EQ(tag.TrackNumber, fields[4]);
        // The reader turns line feeds in comments into CR LF, so the expected text is converted
        // the same way.
        EXPECT_EQ(tag.Comments, QString(fields[5]).replace(u"\n"_qs, u"\r\n"_qs));
        // "(17)Rock" is read as "Rock", while plain "Trip Hop" stays as written.
        EXPECT_EQ(tag.Genre, c.encoding == 0 ? u"Trip Hop"_qs : u"Rock"_qs);
        EXPECT_EQ(tag.Composer, fields[7]);
        // These three values are fixed in the script, not passed as fields.
        EXPECT_EQ(tag.OriginalArtist, u"Original"_qs);
        EXPECT_EQ(tag.Copyright, u"(c) 2001"_qs);
        EXPECT_EQ(tag.EncodedBy, u"Encoder"_qs);
    }
}

TEST(ReadMutagenTags, CollectingPassKeepsTheirPicture)
{
    TagFixture fixture;
    const QString path = fixture.write(SilentMpegFrames(5), u"picture.mp3"_qs);
    ASSERT_TRUE(WriteWithMutagen(path, 4, 3, {u"a"_qs, u"t"_qs, u"al"_qs, u"2001"_qs, u"1"_qs, u"c"_qs,
                                              u"Rock"_qs, u"x"_qs}));
    const QByteArray bytes = ReadFile(path);
    // TagExtent reads the tag header at the start of the file and gives the tag's length including
    // that header. Only those bytes are handed to collection, not the audio.
    const FrameStore store = CollectID3v2Frames(QByteArrayView(bytes).first(TagExtent(bytes)));
    const StoredFrame* apic = nullptr;
    // If there were several APIC frames, the last one found is kept.
    for (const StoredFrame& frame : store)
        if (frame.id == "APIC")
            apic = &frame;
    ASSERT_NE(apic, nullptr);
    // The picture is rebuilt exactly as the script makes it: the PNG signature, then bytes 0 to
    // 255 repeated eight times.
    QByteArray picture = "\x89PNG\r\n\x1a\n";
    for (int i = 0; i < 8; ++i)
        for (int b = 0; b < 256; ++b)
            picture += char(b);
    // Payload layout: encoding byte 3 (UTF-8), "image/png" and its terminator, picture type 3,
    // "cover" and its terminator. That is 1 + 10 + 1 + 6 = 18 bytes before the picture data.
    EXPECT_EQ(apic->data, QByteArray("\x03image/png\0\x03" "cover\0", 18) + picture);
}
