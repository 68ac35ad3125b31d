/*
 * Decides whether an output path may be written by statting it: folders are refused, missing paths
 * and non-regular files allowed, and regular files refused when they share device and inode with
 * an input or playlist read, or look like MP3 data. Input identities are gathered once per guard,
 * at the first regular file checked.
 */
#include "core/batch/outputguard.h"

#include "core/filelist/clscollection.h"
#include "core/tags/clsid3.h"
#include "core/tags/id3v1reader.h"
#include "core/tags/mpegframeheader.h"

#include <QFile>

#include <sys/stat.h>

namespace {

bool StatOf(const QString& path, struct stat& facts)
{
    return ::stat(QFile::encodeName(path).constData(), &facts) == 0;
}

/// True when the file starts with an ID3v2 tag or an MPEG audio frame, or
/// ends with an ID3v1 tag; also when it cannot be read to tell.
bool HoldsMp3Data(const QString& path, qint64 size)
{
    QFile file(path);
    // A file that cannot be opened counts as holding MP3 data, so the caller refuses it.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = file.read(4);
    MpegFrameHeader header;
    // A frame header needs four bytes; a shorter head can still match "ID3".
    if (head.startsWith("ID3")
        || (head.size() == 4 && DecodeFrameHeader(reinterpret_cast<const unsigned char*>(head.constData()), header)))
        return true;
    if (size >= ID3v1Size && file.seek(size - ID3v1Size) && file.read(3) == "TAG")
        return true;
    // No marker was found here; a device error left by the reads above still counts as unreadable.
    return file.error() != QFileDevice::NoError;
}

} // namespace

OutputGuard::OutputGuard(const clsCollection& inputs, QStringList playlistsRead)
    : m_inputs(inputs), m_playlistsRead(std::move(playlistsRead))
{
}

QString OutputGuard::refusal(const QString& path) const
{
    struct stat facts {};
    // A path stat cannot reach, such as one not there yet, is not refused.
    if (!StatOf(path, facts))
        return {};
    if (S_ISDIR(facts.st_mode))
        return QStringLiteral("%1 is a folder").arg(path);
    if (!S_ISREG(facts.st_mode))
        return {};
    if (isInput({quint64(facts.st_dev), quint64(facts.st_ino)}))
        return QStringLiteral("%1 is one of the files this run reads; it is not replaced").arg(path);
    // An empty file skips the content check, as it can hold neither audio nor a tag.
    if (facts.st_size > 0 && HoldsMp3Data(path, facts.st_size))
        return QStringLiteral("%1 holds MP3 audio or tags (or cannot be read to tell); it is not replaced").arg(path);
    return {};
}

bool OutputGuard::isInput(FileIdentity file) const
{
    if (!m_inputIdentities) {
        QSet<FileIdentity> identities;
        const auto note = [&identities](const QString& input) {
            struct stat facts {};
            if (StatOf(input, facts))
                identities.insert({quint64(facts.st_dev), quint64(facts.st_ino)});
        };
        for (const clsID3* tags : m_inputs.Items())
            note(tags->Filename());
        for (const QString& playlist : m_playlistsRead)
            note(playlist);
        m_inputIdentities = std::move(identities);
    }
    return m_inputIdentities->contains(file);
}

QString OutputRefusal(const QString& path, const clsCollection& inputs, const QStringList& playlistsRead)
{
    return OutputGuard(inputs, playlistsRead).refusal(path);
}
