/*
 * Checks the cover-export batch operation from start to finish, and the extension picker it relies
 * on. Each case writes MP3 files with ID3v2 picture frames under a temporary folder and adds them
 * to a clsCollection. It can also create files at the target paths first, then runs
 * CoverExportOperation through a BatchRun into a LinesSink. The test compares each recorded line's
 * ending and its [OK] marker with the expected message, checks the bytes of each expected picture
 * file, and checks that no other non-MP3 file was left behind. The second test passes
 * AttachedPicture values straight to CoverFileExtension to show that the extension follows the
 * picture's bytes, not its MIME type.
 */
#include "core/batch/coverexport.h"

#include "core/batch/batchrun.h"
#include "core/batch/runoperations.h"
#include "core/filelist/clscollection.h"
#include "support/linessink.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Mp3Builder;

namespace {

// Builds bytes that CoverFileExtension reads as PNG (see the second test): the 29-byte header,
// four zero checksum bytes, then 20 copies of fill. Different fill bytes make two pictures of the
// same format differ, which the "different picture" case relies on.
QByteArray Png(char fill)
{
    // Signature and IHDR chunk (29 bytes), a zero checksum.
    return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x02\0\0\0", 29)
           + QByteArray(4, '\0') + QByteArray(20, fill);
}

// Builds 31 bytes that CoverFileExtension reads as JPEG: an 11-byte header followed by 20 copies
// of fill, so Jpeg('a') and Jpeg('b') differ only in their tails.
QByteArray Jpeg(char fill)
{
    return QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + QByteArray(20, fill);
}

/// One MP3 file of a case: where it lies, its album, and its pictures
/// (mime as stored, type, bytes); none: a file without a picture.
struct CaseFile {
    const char* path;
    QList<std::tuple<QByteArray, int, QByteArray>> pictures;
};

// Writes one case file under root and creates its parent folders. The file gets the album and
// artist frames every file shares, one picture frame per listed picture, then two silent MPEG
// frames. Returns the full path for the caller to add to the collection; the shared album and
// artist are what the token case's pattern expands.
QString Write(const QString& root, const CaseFile& file)
{
    QList<Frame> frames = {TextFrame("TALB", u"Blue Album"), TextFrame("TPE1", u"AC/DC")};
    for (const auto& [mime, type, bytes] : file.pictures)
        frames.append(PictureFrame(3, mime, type, u"", bytes));
    const QString path = root + u'/' + QString::fromUtf8(file.path);
    // Everything before the last slash is the folder; mkpath creates nested levels such as
    // music/album in one call.
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value; a failed write still fails the test.
    EXPECT_TRUE(WriteFile(path, Id3v2Tag(frames) + SilentMpegFrames(2)));
    return path;
}

} // namespace

TEST(CoverExport, WritesEachCoverOnceNeverOverAnotherFileUnlessAsked)
{
    struct Case {
        const char* name;
        QList<CaseFile> files;
        // Each case's MP3 files are written first, then its existing files at possible cover
        // paths, then one run with the given pattern and replace flag.
        QList<std::pair<const char*, QByteArray>> existing;  // files there before the run
        // An empty pattern gives cover.<extension> in the MP3's own folder, as the first cases
        // show.
        QString pattern;
        bool replace;
        QStringList messages;                                // per MP3 file, in order
        QList<std::pair<const char*, QByteArray>> after;     // picture files afterwards
    };
    // These refusal messages end in the clashing path, so the cases append a %1 that is later
    // filled with the temporary root.
    const QString exists = QStringLiteral("A file of that name already exists: ");
    const QString taken = QStringLiteral("An earlier file's different cover was saved under that name: ");
    // In the sixth case the second file lists a type 4 picture before a type 3 picture, and the
    // type 3 PNG is the one saved.
    const Case cases[] = {
        {"one folder, one picture: written once; the name by the picture's own format",
         {{"album/1.mp3", {{"image/jpeg", 3, Png('a')}}}, {"album/2.mp3", {{"image/jpeg", 3, Png('a')}}}},
         {}, QString(), false,
         {kCoverSavedMessage, kCoverAlreadySavedMessage},
         {{"album/cover.png", Png('a')}}},
        {"a different picture for a name already written",
         {{"album/1.mp3", {{"image/jpeg", 3, Jpeg('a')}}}, {"album/2.mp3", {{"image/jpeg", 3, Jpeg('b')}}}},
         {}, QString(), false,
         {kCoverSavedMessage, taken + QStringLiteral("%1/album/cover.jpg")},
         {{"album/cover.jpg", Jpeg('a')}}},
        {"two folders: each its own",
         {{"a/1.mp3", {{"image/jpeg", 3, Jpeg('a')}}}, {"b/2.mp3", {{"image/jpeg", 3, Jpeg('a')}}}},
         {}, QString(), false,
         {kCoverSavedMessage, kCoverSavedMessage},
         {{"a/cover.jpg", Jpeg('a')}, {"b/cover.jpg", Jpeg('a')}}},
        {"an existing file is kept",
         {{"album/1.mp3", {{"image/png", 3, Png('a')}}}},
         {{"album/cover.png", "mine"}}, QString(), false,
         {exists + QStringLiteral("%1/album/cover.png")},
         {{"album/cover.png", "mine"}}},
        {"an existing file is replaced when asked",
         {{"album/1.mp3", {{"image/png", 3, Png('a')}}}},
         {{"album/cover.png", "mine"}}, QString(), true,
         {kCoverSavedMessage},
         {{"album/cover.png", Png('a')}}},
        {"no picture; the front cover before a back cover",
         {{"album/1.mp3", {}}, {"album/2.mp3", {{"image/jpeg", 4, Jpeg('b')}, {"image/png", 3, Png('f')}}}},
         {}, QString(), false,
         {kNoCoverMessage, kCoverSavedMessage},
         {{"album/cover.png", Png('f')}}},
        {"a picture in no known format, whatever its MIME type says, is not saved",
         {{"album/song.mp3", {{"image/mp3", 3, QByteArray(500, 'x')}}}},
         {}, QStringLiteral("song"), true,
         {kCoverFormatUnknownMessage},
         {}},
        {"an MP3 file by the picture's name is kept, even when replacing",
         {{"album/1.mp3", {{"image/png", 3, Png('a')}}}},
         {{"album/cover.png", Id3v2Tag({TextFrame("TIT2", u"x")}) + SilentMpegFrames(2)}}, QString(), true,
         {QStringLiteral("%1/album/cover.png holds MP3 audio or tags (or cannot be read to tell); it is not replaced")},
         {{"album/cover.png", Id3v2Tag({TextFrame("TIT2", u"x")}) + SilentMpegFrames(2)}}},
        {"tokens, cleaned as a rename cleans them, and a folder level in the pattern",
         {{"music/album/1.mp3", {{"image/jpeg", 8, Jpeg('x')}}}},
         {}, QStringLiteral("art/%ar - %al"), false,
         {kCoverSavedMessage},
         {{"music/art/AC_DC - Blue Album.jpg", Jpeg('x')}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh temporary folder per case keeps cases from seeing each other's files; it is
        // removed when it leaves scope.
        QTemporaryDir folder;
        const QString root = folder.path();
        clsCollection collection;
        // Only the case's MP3 files join the collection; an existing cover.png that holds MP3 data
        // is met only as an export target.
        for (const CaseFile& file : c.files)
            collection.Add(Write(root, file));
        for (const auto& [name, bytes] : c.existing)
            ASSERT_TRUE(WriteFile(root + u'/' + QString::fromUtf8(name), bytes));

        LinesSink sink;
        BatchRun run(collection.Keys(), CoverExportOperation(collection, {c.pattern, c.replace, {}}), sink,
                     CollectionPathOf(collection));
        run.runAll();
        // One line per MP3 file plus the closing line, so a missing or extra message fails here
        // before the loop below indexes past the end.
        ASSERT_EQ(sink.lines.size(), c.messages.size() + 1);
        for (qsizetype i = 0; i < c.messages.size(); ++i) {
            // arg is applied only where a placeholder exists; the fixed message constants have
            // none.
            const QString message = c.messages[i].contains(u"%1") ? c.messages[i].arg(root) : c.messages[i];
            EXPECT_TRUE(sink.lines[i].endsWith(message)) << sink.lines[i].toStdString();
            // Only the saved and already-saved messages count as success; every other message, the
            // no-picture one included, must lack the " - [OK] " marker.
            const bool succeeds = message == kCoverSavedMessage || message == kCoverAlreadySavedMessage;
            EXPECT_EQ(sink.lines[i].contains(u" - [OK] "), succeeds) << sink.lines[i].toStdString();
        }
        for (const auto& [name, bytes] : c.after)
            EXPECT_EQ(ReadFile(root + u'/' + QString::fromUtf8(name)), bytes) << name;
        // Nothing else was written: no second picture, no temporary file left.
        QStringList others;
        // Hidden files are included so a leftover temporary file with a leading dot is still
        // counted.
        QDirIterator walk(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (walk.hasNext())
            if (const QString path = walk.next(); !path.endsWith(u".mp3"))
                others.append(path);
        // Every non-MP3 file found must be an expected picture, so an extra or temporary file
        // raises the count; in the unknown-format case after is empty, so no file at all may
        // appear.
        EXPECT_EQ(others.size(), c.after.size()) << others.join(u", ").toStdString();
    }
}

TEST(CoverExport, TheExtensionComesFromThePicturesBytesNeverItsMimeType)
{
    struct Case {
        AttachedPicture picture;
        const char* extension;  // "": not saved
    };
    // The first five cases give a MIME type that disagrees with the bytes, or none, and still get
    // the extension of the bytes. The rest carry bytes that match no format and get an empty
    // string, whatever the MIME field holds.
    const Case cases[] = {
        {{"image/jpeg", 3, {}, Png('a')}, ".png"},
        {{"image/png", 3, {}, Jpeg('a')}, ".jpg"},
        {{"image/png", 3, {}, QByteArray("GIF89a") + QByteArray(20, 'g')}, ".gif"},
        {{"", 3, {}, QByteArray("BM") + QByteArray(60, '\0')}, ".bmp"},
        {{"image/png", 3, {}, QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16) + QByteArray(20, 'w')}, ".webp"},
        {{"image/jpg", 3, {}, "????"}, ""},
        {{"image/x-icon", 3, {}, "????"}, ""},
        {{"image/mp3", 3, {}, QByteArray(500, 'x')}, ""},
        {{"image/../x", 3, {}, "????"}, ""},
        {{"-->", 3, {}, "http://example.com/a.jpg"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoverFileExtension(c.picture), QString::fromLatin1(c.extension)) << c.picture.mime.toStdString();
}
