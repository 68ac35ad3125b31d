#include "core/batch/recordsink.h"

#include "core/safety/sharedfolderlinks.h"

#include <QDir>
#include <QFileDevice>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

DeviceRecordSink::DeviceRecordSink(QIODevice& device, QByteArray lineEnd, int flushIntervalMs)
    : m_device(device), m_lineEnd(std::move(lineEnd)), m_flushIntervalMs(flushIntervalMs)
{
    m_sinceFlush.start();
}

bool DeviceRecordSink::writeLine(QStringView line)
{
    QByteArray bytes = line.toUtf8();
    bytes += m_lineEnd;
    if (m_device.write(bytes) != bytes.size())
        return false;
    // A file device buffers; the record must reach the system line by line,
    // or burst by burst.
    if (m_flushIntervalMs > 0 && m_sinceFlush.elapsed() < m_flushIntervalMs)
        return true;
    return flush();
}

bool DeviceRecordSink::flush()
{
    m_sinceFlush.restart();
    if (auto* file = qobject_cast<QFileDevice*>(&m_device))
        return file->flush();
    return true;
}

bool TeeRecordSink::writeLine(QStringView line)
{
    bool all = true;
    for (RecordSink* sink : m_sinks)
        all = sink->writeLine(line) && all;
    return all;
}

FileError RecordFile::create(const QString& path)
{
    m_file.close();
    m_path = path;
    // A link is followed to the file it finally names, unless another user
    // put it in a shared folder; a link made there after this look is not
    // followed (O_NOFOLLOW).
    QByteArray target;
    if (FileError refusal = FollowLinks(QFile::encodeName(path), LinkMaker::RunningUser, target))
        return refusal;
    // Opened here, so that a failure carries the error of this very open.
    int fd;
    do {
        fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return FileError::system(errno);
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileError::other(m_file.errorString());
    }
    return FileError::none();
}

FileError RecordFile::createInProgramFolder(const QString& programFolder)
{
    const FileError inFolder = create(QDir(programFolder).filePath(kRecordFileName));
    if (inFolder.ok())
        return inFolder;

    QTemporaryFile fallback(QDir(QDir::tempPath()).filePath(QStringLiteral("tempsummary-XXXXXX.bak")));
    fallback.setAutoRemove(false);
    if (!fallback.open())
        return inFolder;
    const QString fallbackPath = fallback.fileName();
    fallback.close();
    if (!create(fallbackPath).ok())
        return inFolder;
    return FileError::none();
}

bool RecordFile::writeLine(QStringView line)
{
    QByteArray bytes = line.toUtf8();
    bytes += "\r\n";
    return m_file.write(bytes) == bytes.size() && m_file.flush();
}
