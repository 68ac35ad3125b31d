#include "core/patterns/folders.h"

#include "core/journal/runjournal.h"
#include "core/patterns/filemove.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool statOf(const QString& path, struct stat& facts)
{
    return ::stat(QFile::encodeName(path).constData(), &facts) == 0;
}

bool sameEntry(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString swapLetterCase(const QString& name)
{
    QString swapped = name;
    for (QChar& c : swapped)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return swapped;
}

/// The name of the entry of `parent` that is the folder `facts`, as the
/// listing spells it; empty when none matches `name` without regard to case.
QString listedSpelling(const QString& parent, const QString& name, const struct stat& facts)
{
    DIR* listing = ::opendir(QFile::encodeName(parent).constData());
    if (!listing)
        return {};
    QString spelling;
    while (const dirent* entry = ::readdir(listing)) {
        const QString listed = QFile::decodeName(entry->d_name);
        if (QString::compare(listed, name, Qt::CaseInsensitive) != 0)
            continue;
        struct stat candidate {};
        if (statOf(parent + listed, candidate) && sameEntry(candidate, facts)) {
            spelling = listed;
            break;
        }
    }
    ::closedir(listing);
    return spelling;
}

/// Gives the existing folder `parent` + `name` the spelling `name` when the
/// file system reaches it under another letter case.
FileError matchSpelling(const QString& parent, const QString& name, const struct stat& facts)
{
    // Where the name under swapped letter case is another entry or none, the
    // file system keeps case and the name asked for is the name it has.
    const QString swapped = swapLetterCase(name);
    struct stat other {};
    if (swapped == name || !statOf(parent + swapped, other) || !sameEntry(other, facts))
        return FileError::none();
    const QString spelling = listedSpelling(parent, name, facts);
    if (spelling.isEmpty() || spelling == name)
        return FileError::none();
    return RenameCaseOnly(parent + spelling, parent + name);
}

FileError createLevel(const QString& parent, const QString& name, RunJournal* journal, bool& made)
{
    const QString path = parent + name;
    struct stat facts {};
    if (statOf(path, facts) && S_ISDIR(facts.st_mode))
        return matchSpelling(parent, name, facts);
    // Noted first: a run killed right after the mkdir still has it on record,
    // and its undo removes the folder.
    if (journal)
        if (FileError error = journal->noteFolderMade(path + u'/'))
            return error;
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
        return FileError::system(errno);
    made = true;
    return FileError::none();
}

} // namespace

bool KnownFolders::contains(const QString& folder) const
{
    const auto found = m_byFolded.constFind(folder.toCaseFolded());
    return found != m_byFolded.cend() && *found == folder;
}

void KnownFolders::add(const QString& folder)
{
    forgetOtherSpellings(folder);
    m_byFolded.insert(folder.toCaseFolded(), folder);
}

void KnownFolders::forget(const QString& folder)
{
    const auto found = m_byFolded.constFind(folder.toCaseFolded());
    if (found != m_byFolded.cend() && *found == folder)
        m_byFolded.erase(found);
}

void KnownFolders::forgetOtherSpellings(const QString& folder)
{
    const auto found = m_byFolded.constFind(folder.toCaseFolded());
    if (found != m_byFolded.cend() && *found != folder)
        m_byFolded.clear();
}

FileError CreateFolders(const QString& folder, KnownFolders* knownFolders, QStringList* made, RunJournal* journal)
{
    // The root "/" exists and keeps its name; a relative path starts with a name.
    qsizetype start = folder.startsWith(u'/') ? 0 : -1;
    while (start + 1 < folder.size()) {
        qsizetype end = folder.indexOf(u'/', start + 1);
        if (end < 0)
            end = folder.size();
        const QString name = folder.mid(start + 1, end - start - 1);
        const QString level = folder.left(end + 1);
        if (!name.isEmpty() && !(knownFolders && knownFolders->contains(level))) {
            if (knownFolders)
                knownFolders->forgetOtherSpellings(level);
            bool madeNow = false;
            const FileError failure = createLevel(folder.left(start + 1), name, journal, madeNow);
            if (madeNow && made)
                made->append(level);
            if (failure)
                return failure;
            if (knownFolders)
                knownFolders->add(level);
        }
        start = end;
    }
    return FileError::none();
}

void RemoveFoldersMade(const QStringList& made, KnownFolders* knownFolders)
{
    for (qsizetype i = made.size() - 1; i >= 0; --i) {
        // A folder that holds anything now is someone's: it stays, and so do those above it.
        if (::rmdir(QFile::encodeName(made[i]).constData()) != 0)
            return;
        if (knownFolders)
            knownFolders->forget(made[i]);
    }
}

bool IsMountPoint(const QString& folder)
{
    const QString cleaned = QDir::cleanPath(folder);
    if (cleaned == u"/")
        return true;
    struct stat self {}, parent {};
    if (::lstat(QFile::encodeName(cleaned).constData(), &self) != 0
        || !statOf(cleaned + QStringLiteral("/.."), parent))
        return false;
    return self.st_dev != parent.st_dev;
}

FileError DeleteEmptyFolders(const QString& oldPath)
{
    struct stat home {};
    const bool haveHome = statOf(QDir::homePath(), home);
    QString path = QDir::cleanPath(oldPath);
    for (;;) {
        const qsizetype cut = path.lastIndexOf(u'/');
        if (cut <= 0)
            return FileError::none(); // the root
        path.truncate(cut);
        struct stat facts {};
        if (::lstat(QFile::encodeName(path).constData(), &facts) != 0) {
            if (errno == ENOENT)
                continue;
            return FileError::system(errno);
        }
        if (!S_ISDIR(facts.st_mode) || (haveHome && sameEntry(facts, home)) || IsMountPoint(path))
            return FileError::none();
        if (::rmdir(QFile::encodeName(path).constData()) != 0) {
            const int error = errno;
            // A folder that holds anything stays, and so does everything above it.
            if (error == ENOTEMPTY || error == EEXIST)
                return FileError::none();
            return FileError::system(error);
        }
        // A folder the run deleted is made again when the run is undone.
        if (RunJournal* journal = RunJournal::active())
            if (FileError error = journal->noteFolderDeleted(path + u'/'))
                return error;
    }
}
