#include "core/filelist/fileloader.h"
#include "core/tags/picturefacts.h"
#include "support/mp3builder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Mp3Builder;

namespace {

// A JPEG as far as its frame header goes: `width` x 10 pixels.
QByteArray Jpeg(int width)
{
    return QByteArray("\xFF\xD8\xFF\xC0\0\x11\x08\0\x0A", 9) + char(width >> 8) + char(width & 0xFF) + QByteArray(20, '\3');
}

} // namespace

// Enough files that the reading threads read most of them: each file's facts
// must reach the callback with that file, not a neighbour's.
TEST(FileLoaderPictures, EachFileComesWithItsOwnPicturesFactsOnlyWhenAsked)
{
    QTemporaryDir folder;
    constexpr int kFiles = 300;
    for (int i = 0; i < kFiles; ++i) {
        QList<Frame> frames = {TextFrame("TIT2", QString::number(i))};
        if (i % 3 != 0)
            frames.append(PictureFrame(3, "image/jpeg", 3, u"", Jpeg(100 + i)));
        ASSERT_TRUE(WriteFile(folder.filePath(QStringLiteral("%1.mp3").arg(i, 3, 10, QLatin1Char('0'))),
                              Id3v2Tag(frames) + SilentMpegFrames(1)));
    }
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked);
        clsCollection nothingFiled;
        FileLoader loader(nothingFiled);
        loader.setReadPictureFacts(asked);
        int seen = 0;
        loader.setPassOn([&](const clsID3& tags) {
            ++seen;
            const int i = tags.Title.toInt();
            const PictureFacts& facts = loader.pictureFacts();
            if (asked && i % 3 != 0) {
                EXPECT_EQ(facts.mime, u"image/jpeg") << i;
                EXPECT_EQ(facts.width, 100 + i);
                EXPECT_EQ(facts.height, 10);
            } else {
                EXPECT_FALSE(facts.known()) << i;
                EXPECT_EQ(facts.bytes, 0);
            }
        });
        loader.load({folder.path()});
        EXPECT_EQ(seen, kFiles);
    }
}
