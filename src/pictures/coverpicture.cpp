#include "pictures/coverpicture.h"

#include "core/errors/errortext.h"
#include "core/tags/picturefacts.h"
#include "core/textfiles/wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

namespace {

// Refusals are shown in the window's language; the command line installs no
// translation and keeps them English.
const char* const kTooLarge = QT_TRANSLATE_NOOP("CoverPicture", "The picture is larger than 10 MB.");
const char* const kNotRegularFile =
    QT_TRANSLATE_NOOP("CoverPicture", "The path names a device, a pipe or a socket, not a regular file.");
const char* const kUnreadable =
    QT_TRANSLATE_NOOP("CoverPicture", "The file is not a picture that can be read (JPEG, PNG, BMP, GIF or WebP).");

PreparedCover Refused(const char* error)
{
    PreparedCover prepared;
    prepared.error = QCoreApplication::translate("CoverPicture", error);
    return prepared;
}

PreparedCover Ready(const QByteArray& mime, QByteArray bytes)
{
    if (bytes.size() > kLargestCoverBytes)
        return Refused(kTooLarge);
    PreparedCover prepared;
    prepared.picture.mime = mime;
    prepared.picture.type = kFrontCoverType;
    prepared.picture.bytes = std::move(bytes);
    return prepared;
}

// The picture decoded from its own bytes, whatever a name says; the first
// frame of an animation.
QImage Decoded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QByteArray Encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

} // namespace

PreparedCover PrepareCover(const QByteArray& bytes)
{
    if (bytes.size() > kLargestCoverBytes)
        return Refused(kTooLarge);
    const QImage image = Decoded(bytes);
    if (image.isNull())
        return Refused(kUnreadable);
    // JPEG and PNG are what every player shows: stored as they came, so
    // nothing of their quality is lost.
    const PictureFacts facts = PictureFactsOf(bytes);
    if (facts.mime == u"image/jpeg" || facts.mime == u"image/png")
        return Ready(facts.mime.toLatin1(), bytes);
    QByteArray png = Encoded(image, "PNG");
    if (png.size() > kLargestConvertedPng && !image.hasAlphaChannel())
        return Ready("image/jpeg", Encoded(image.convertToFormat(QImage::Format_RGB32), "JPEG", 90));
    if (png.isEmpty())
        return Refused(kUnreadable);
    return Ready("image/png", std::move(png));
}

PreparedCover PrepareCoverFile(const QString& path)
{
    QByteArray bytes;
    const BoundedRead read = ReadRegularFile(path, kLargestCoverBytes, bytes);
    switch (read.outcome) {
    case BoundedRead::Outcome::Read:
        return PrepareCover(bytes);
    case BoundedRead::Outcome::TooLarge:
        return Refused(kTooLarge);
    case BoundedRead::Outcome::NotRegularFile:
        return Refused(kNotRegularFile);
    case BoundedRead::Outcome::Failed:
        break;
    }
    PreparedCover unread;
    unread.error = read.error.kind == FileError::Kind::System ? SystemErrorMessage(read.error.systemCode)
                                                              : read.error.description;
    return unread;
}
