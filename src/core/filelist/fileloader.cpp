/*
 * Walks the paths of a load (files, folders depth first and playlists), cleans each path, sorts it
 * by extension and kind, and queues new MP3 paths to a read-ahead that reads their tags off the
 * caller's thread. Files leave the read-ahead oldest first and are either filed in the collection
 * or passed on, while counts and failures gather in one report. Each public entry ends with
 * fileAll. A stop is latched: once the check answers true, the queued reads are dropped and every
 * later step returns early.
 */
#include "core/filelist/fileloader.h"

#include "core/filelist/folderlisting.h"
#include "core/filelist/m3ureader.h"
#include "core/filelist/pathparts.h"

#include <QFile>

#include <sys/stat.h>

namespace {

QString childPath(const QString& folder, const QString& name)
{
    QString path;
    path.reserve(folder.size() + 1 + name.size());
    path += folder;
    // A folder that already ends in "/" gets no second slash: "/" and "a.mp3" give "/a.mp3".
    if (!folder.endsWith(u'/'))
        path += u'/';
    path += name;
    return path;
}

} // namespace

FileLoader::Kind FileLoader::kindOf(const QString& cleanPath)
{
    struct stat info;
    // A NUL would end the name early for the system, and reach another file.
    if (cleanPath.isEmpty() || cleanPath.contains(QChar(0))
        || ::stat(QFile::encodeName(cleanPath).constData(), &info) != 0)
        return Kind::Missing;
    if (S_ISREG(info.st_mode))
        return Kind::File;
    return S_ISDIR(info.st_mode) ? Kind::Folder : Kind::Other;
}

FileLoader::Extension FileLoader::extensionOf(const QString& path)
{
    // With no "/" in the path, lastIndexOf gives -1 and the name is the whole path. Only the last
    // dot counts, so "x.tar.MP3" is Mp3 and "a.b/c" is None.
    const QStringView name = QStringView(path).mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return Extension::None;
    const QStringView extension = name.mid(dot + 1);
    if (extension.compare(u"mp3", Qt::CaseInsensitive) == 0)
        return Extension::Mp3;
    if (extension.compare(u"m3u", Qt::CaseInsensitive) == 0
        || extension.compare(u"m3u8", Qt::CaseInsensitive) == 0)
        return Extension::Playlist;
    return Extension::None;
}

bool FileLoader::stopRequested()
{
    if (!m_report.stopped && m_stop && m_stop()) {
        m_report.stopped = true;
        m_readAhead.discardAll();
        m_queuedPaths.clear();
    }
    return m_report.stopped;
}

void FileLoader::load(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (stopRequested())
            break;
        const QString clean = CleanAbsolutePath(path);
        switch (kindOf(clean)) {
        case Kind::Missing:
            m_report.missing.append(path);
            break;
        case Kind::Folder:
            scanCleanFolder(clean);
            break;
        case Kind::File:
            // True because stat has just shown a regular file, which spares addCleanPath a second
            // stat.
            addCleanPath(clean, true);
            break;
        case Kind::Other:
            // A FIFO or a device named by the user: reading it would hang or
            // give no MP3, so it is skipped, and said so.
            m_report.unreadable.append({clean, FileError::other(QStringLiteral("not a regular file or folder"))});
            break;
        }
    }
    fileAll();
}

void FileLoader::AddPath(const QString& path)
{
    addCleanPath(CleanAbsolutePath(path), false);
    fileAll();
}

void FileLoader::ScanFolder(const QString& folder)
{
    scanCleanFolder(CleanAbsolutePath(folder));
    fileAll();
}

void FileLoader::addCleanPath(const QString& cleanPath, bool knownFile)
{
    // The name decides first: it costs no system call.
    const Extension extension = extensionOf(cleanPath);
    if (extension == Extension::None || stopRequested())
        return;
    if (!knownFile && kindOf(cleanPath) != Kind::File)
        return;
    if (extension == Extension::Mp3)
        queueMp3(cleanPath);
    else
        expandPlaylist(cleanPath);
}

bool FileLoader::isNew(const QString& cleanPath)
{
    if (m_collection.containsPath(cleanPath))
        return false;
    const HashedPath path(cleanPath);
    // Without pass-on, the collection test above catches paths already filed, and m_queuedPaths
    // catches paths still waiting in the read-ahead.
    if (!m_passOn)
        return !m_queuedPaths.contains(path);
    // Passed on or still queued: a path joins the set when it is queued, so
    // one lookup both tests and notes it.
    const qsizetype before = m_passedPaths.size();
    m_passedPaths.insert(path);
    // In pass-on mode the objects are dropped and the collection never sees them, so m_passedPaths
    // keeps every path for the whole load.
    return m_passedPaths.size() > before;
}

void FileLoader::queueMp3(const QString& cleanPath)
{
    if (!isNew(cleanPath)) {
        ++m_report.duplicates;
        return;
    }
    // With tags unread, the file is filed at once and never enters the read-ahead or its queue
    // set.
    if (!m_readTags) {
        auto unread = std::make_unique<clsID3>();
        unread->setFilenameUnread(cleanPath);
        file(std::move(unread));
        return;
    }
    // A full read-ahead files its oldest file first, which keeps load order. If that step met a
    // stop, this path is not queued.
    if (m_readAhead.full()) {
        fileOldest();
        if (m_report.stopped)
            return;
    }
    m_readAhead.push(cleanPath);
    if (!m_passOn)
        m_queuedPaths.insert(HashedPath(cleanPath));
}

void FileLoader::fileOldest()
{
    if (stopRequested())
        return;
    std::unique_ptr<clsID3> read = m_readAhead.takeOldest(m_readPictureFacts ? &m_picture : nullptr);
    if (!m_passOn)
        m_queuedPaths.remove(HashedPath(read->Filename()));
    file(std::move(read));
}

void FileLoader::file(std::unique_ptr<clsID3> read)
{
    if (m_passOn) {
        passOn(std::move(read));
        return;
    }
    // The added callback may have loaded the same path meanwhile.
    clsID3* tags = m_collection.AdoptNew(std::move(read));
    if (!tags) {
        ++m_report.duplicates;
        return;
    }
    // AdoptNew has just set lastIssuedKey to this file's number, so the callback gets the key of
    // this file.
    ++m_report.added;
    if (m_added)
        m_added(m_collection.lastIssuedKey(), *tags);
}

void FileLoader::passOn(std::unique_ptr<clsID3> read)
{
    // Its path was noted, and tested, when it was queued.
    ++m_report.added;
    m_passOn(*read);
}

void FileLoader::fileAll()
{
    while (!m_readAhead.empty() && !m_report.stopped)
        fileOldest();
}

void FileLoader::expandPlaylist(const QString& cleanPath)
{
    // Playlists may name each other, or themselves: each is read once.
    if (m_playlistsSeen.contains(cleanPath))
        return;
    // The playlist is marked before it is read, so a playlist that fails to read, or names itself,
    // is not opened again in this load.
    m_playlistsSeen.insert(cleanPath);
    m_report.playlists.append(cleanPath);
    FileError failure;
    QList<qsizetype> rejectedLines;
    const QStringList entries = ReadM3U(cleanPath, &failure, &rejectedLines);
    if (failure) {
        m_report.unreadable.append({cleanPath, failure});
        return;
    }
    // The rejected lines are reported, and the playlist's other entries still load.
    for (qsizetype line : std::as_const(rejectedLines))
        m_report.unreadable.append(
            {cleanPath, FileError::other(QStringLiteral("line %1 holds a NUL byte and was skipped").arg(line))});
    for (const QString& entry : entries) {
        if (stopRequested())
            return;
        addCleanPath(CleanAbsolutePath(entry), false);
    }
}

void FileLoader::scanCleanFolder(const QString& cleanFolder)
{
    if (stopRequested())
        return;
    FolderListing listing;
    FileError failure;
    if (!ListFolder(cleanFolder, listing, &failure)) {
        m_report.unreadable.append({cleanFolder, failure});
        return;
    }
    for (const QString& name : std::as_const(listing.undecodable))
        m_report.undecodableNames.append(childPath(cleanFolder, name));
    for (const QString& name : std::as_const(listing.foreignRecoveryCopies))
        if (const QString path = childPath(cleanFolder, name); !m_report.foreignRecoveryCopies.contains(path))
            m_report.foreignRecoveryCopies.append(path);
    for (const QString& name : std::as_const(listing.files)) {
        if (stopRequested())
            return;
        addCleanPath(childPath(cleanFolder, name), true);
    }
    // Subfolders follow all of this folder's files; each recursive call checks for a stop first.
    for (const QString& name : std::as_const(listing.folders))
        scanCleanFolder(childPath(cleanFolder, name));
}
