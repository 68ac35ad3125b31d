#pragma once

#include <QByteArrayView>
#include <QString>

/// What a picture's own header bytes say of it: its format (as a MIME type)
/// and its size in pixels. Read from the bytes, never from a name or a MIME
/// type stored beside them, and without decoding the picture.
struct PictureFacts {
    /// "image/jpeg", "image/png", "image/gif", "image/bmp", "image/webp";
    /// empty when the bytes are none of these.
    QString mime;
    int width = 0;
    int height = 0;
    /// The picture's size in bytes.
    qint64 bytes = 0;

    bool known() const { return !mime.isEmpty(); }
};

/// The facts of the picture `bytes`. A picture whose header is cut short or
/// damaged has its format but a size of 0 x 0 when the format shows, else
/// no format.
PictureFacts PictureFactsOf(QByteArrayView bytes);
