#include "pictures/coverpicture.h"

#include "core/tags/picturefacts.h"
#include "support/mp3builder.h"
#include "support/pipewatchdog.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QImage Drawing(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 40) % 256, (y * 60) % 256, 90, 255));
    return image;
}

// Random pixels compress badly: the PNG of a photo-sized one is large.
QImage Noise(int width, int height, QImage::Format format)
{
    QRandomGenerator random(19);
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | (format == QImage::Format_ARGB32 ? 0x7F000000u : 0xFF000000u));
    return image;
}

QByteArray Encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, quality)) << format;
    return bytes;
}

QImage DecodedAs(const QByteArray& bytes, QImage::Format format)
{
    return QImage::fromData(bytes).convertToFormat(format);
}

} // namespace

TEST(PrepareCover, JpegAndPngAreKeptByContentWhateverTheName)
{
    QTemporaryDir folder;
    struct Case {
        const char* fileName;
        const char* format;
        const char* mime;
    };
    const Case cases[] = {
        {"front.jpg", "PNG", "image/png"},   // a PNG named .jpg stays a PNG
        {"front.png", "JPEG", "image/jpeg"},
        {"front", "PNG", "image/png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const QByteArray bytes = Encoded(Drawing(40, 30), c.format);
        const QString path = folder.filePath(QString::fromLatin1(c.fileName));
        ASSERT_TRUE(Mp3Builder::WriteFile(path, bytes));
        const PreparedCover prepared = PrepareCoverFile(path);
        ASSERT_TRUE(prepared.ok()) << prepared.error.toStdString();
        EXPECT_EQ(prepared.picture.mime, QByteArray(c.mime));
        EXPECT_EQ(prepared.picture.bytes, bytes);
        EXPECT_EQ(prepared.picture.type, 3);
        EXPECT_TRUE(prepared.picture.description.isEmpty());
    }
}

TEST(PrepareCover, OtherFormatsBecomePngWithTheSamePixels)
{
    const QImage drawing = Drawing(48, 20);
    // Qt writes no GIF: one red pixel, made by hand (2-colour table, LZW codes clear, 0, end).
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000FF00000000002C00000000010001000002024401003B");
    QImage red(1, 1, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    struct Case {
        const char* name;
        QByteArray bytes;
        QImage pixels;
    };
    const Case cases[] = {
        {"BMP", Encoded(drawing, "BMP"), drawing},
        {"GIF", gif, red},
        {"WebP, lossless", Encoded(drawing, "WEBP", 100), drawing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedCover prepared = PrepareCover(c.bytes);
        ASSERT_TRUE(prepared.ok()) << prepared.error.toStdString();
        EXPECT_EQ(prepared.picture.mime, QByteArray("image/png"));
        EXPECT_EQ(PictureFactsOf(prepared.picture.bytes).mime, u"image/png");
        EXPECT_EQ(DecodedAs(prepared.picture.bytes, QImage::Format_RGB32), c.pixels);
    }
}

TEST(PrepareCover, APhotoTooLargeAsPngBecomesJpegButTransparencyStaysPng)
{
    const PreparedCover photo = PrepareCover(Encoded(Noise(900, 700, QImage::Format_RGB32), "BMP"));
    ASSERT_TRUE(photo.ok()) << photo.error.toStdString();
    EXPECT_EQ(photo.picture.mime, QByteArray("image/jpeg"));
    EXPECT_EQ(PictureFactsOf(photo.picture.bytes).mime, u"image/jpeg");
    EXPECT_EQ(QImage::fromData(photo.picture.bytes).size(), QSize(900, 700));

    // Lossless WebP keeps the transparency, which JPEG would lose.
    const PreparedCover transparent = PrepareCover(Encoded(Noise(700, 500, QImage::Format_ARGB32), "WEBP", 100));
    ASSERT_TRUE(transparent.ok()) << transparent.error.toStdString();
    EXPECT_EQ(transparent.picture.mime, QByteArray("image/png"));
    EXPECT_GT(transparent.picture.bytes.size(), kLargestConvertedPng);
}

TEST(PrepareCover, TooLargeOrUnreadablePicturesAreRefused)
{
    QTemporaryDir folder;
    const QByteArray huge = Encoded(Drawing(8, 8), "PNG") + QByteArray(kLargestCoverBytes, '\0');
    const QString hugePath = folder.filePath(QStringLiteral("huge.png"));
    ASSERT_TRUE(Mp3Builder::WriteFile(hugePath, huge));
    const QString textPath = folder.filePath(QStringLiteral("notes.png"));
    ASSERT_TRUE(Mp3Builder::WriteFile(textPath, "not a picture at all"));
    struct Case {
        const char* name;
        PreparedCover prepared;
        QString error;
    };
    const QString unreadable = QStringLiteral("The file is not a picture that can be read (JPEG, PNG, BMP, GIF or WebP).");
    const Case cases[] = {
        {"over 10 MB", PrepareCover(huge), QStringLiteral("The picture is larger than 10 MB.")},
        {"an over 10 MB file", PrepareCoverFile(hugePath), QStringLiteral("The picture is larger than 10 MB.")},
        {"text", PrepareCoverFile(textPath), unreadable},
        {"a PNG header and nothing more", PrepareCover(QByteArray("\x89PNG\r\n\x1a\n", 8)), unreadable},
        {"no such file", PrepareCoverFile(folder.filePath(QStringLiteral("gone.jpg"))),
         QStringLiteral("No such file or directory")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.prepared.ok()) << c.name;
        EXPECT_EQ(c.prepared.error, c.error) << c.name;
    }
}

TEST(PrepareCover, OnlyARegularFileIsReadWhateverLeadsToIt)
{
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("zero.png"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
    const QString pipe = folder.filePath(QStringLiteral("pipe.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString notRegular = QStringLiteral("The path names a device, a pipe or a socket, not a regular file.");
    struct Case {
        QString path;
        QString error;
    };
    const Case cases[] = {
        {QStringLiteral("/dev/zero"), notRegular},  // endless: it filled memory until the program aborted
        {link, notRegular},                          // a picture's name leads there
        {pipe, notRegular},                          // no writer: its open waited for ever
        {folder.path(), QStringLiteral("Is a directory")},
    };
    for (const Case& c : cases) {
        const PipeWatchdog watchdog(pipe);
        const PreparedCover prepared = PrepareCoverFile(c.path);
        EXPECT_EQ(prepared.error, c.error) << c.path.toStdString();
    }
}
