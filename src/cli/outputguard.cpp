#include "cli/outputguard.h"

#include "core/tags/clsid3.h"

#include <QFile>

#include <sys/stat.h>

namespace {

bool statOf(const QString& path, struct stat& facts)
{
    return ::stat(QFile::encodeName(path).constData(), &facts) == 0;
}

bool isSameFile(const struct stat& facts, const QString& other)
{
    struct stat otherFacts {};
    return statOf(other, otherFacts) && otherFacts.st_dev == facts.st_dev && otherFacts.st_ino == facts.st_ino;
}

bool isInput(const struct stat& facts, const clsCollection& inputs, const LoadReport& report)
{
    for (const clsID3* tags : inputs.Items())
        if (isSameFile(facts, tags->Filename()))
            return true;
    for (const QString& playlist : report.playlists)
        if (isSameFile(facts, playlist))
            return true;
    return false;
}

/// Four bytes that make a usable MPEG audio frame header: the sync bits and
/// no reserved version, layer, bit rate or sample rate.
bool isMpegFrameHeader(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        return false;
    const auto byte = [&bytes](int i) { return quint8(bytes[i]); };
    if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0)
        return false;
    const int version = (byte(1) >> 3) & 3;
    const int layer = (byte(1) >> 1) & 3;
    const int bitRate = byte(2) >> 4;
    const int sampleRate = (byte(2) >> 2) & 3;
    return version != 1 && layer != 0 && bitRate != 15 && sampleRate != 3;
}

/// True when the file starts with an ID3v2 tag or an MPEG frame, or ends
/// with an ID3v1 tag; also when it cannot be read to tell.
bool holdsMp3Data(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = file.read(4);
    if (head.startsWith("ID3") || isMpegFrameHeader(head))
        return true;
    if (size >= 128 && file.seek(size - 128) && file.read(3) == "TAG")
        return true;
    return file.error() != QFileDevice::NoError;
}

} // namespace

QString OutputRefusal(const QString& path, const clsCollection& inputs, const LoadReport& report)
{
    struct stat facts {};
    if (!statOf(path, facts))
        return {};
    if (S_ISDIR(facts.st_mode))
        return QStringLiteral("%1 is a folder").arg(path);
    if (!S_ISREG(facts.st_mode))
        return {};
    if (isInput(facts, inputs, report))
        return QStringLiteral("%1 is one of the files this run reads; it is not replaced").arg(path);
    if (facts.st_size > 0 && holdsMp3Data(path, facts.st_size))
        return QStringLiteral("%1 holds MP3 audio or tags (or cannot be read to tell); it is not replaced").arg(path);
    return {};
}
