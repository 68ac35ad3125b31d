#include "core/patterns/renameonefile.h"

#include "core/errors/errortext.h"
#include "core/filelist/pathparts.h"
#include "core/journal/runjournal.h"
#include "core/patterns/filemove.h"
#include "core/patterns/filenamerules.h"
#include "core/patterns/folders.h"
#include "core/patterns/patternlanguage.h"
#include "core/patterns/renamesettings.h"
#include "core/text/resultline.h"
#include "core/patterns/tagsfrompath.h"
#include "core/tags/clsid3.h"
#include "core/tags/tagfields.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString folderOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

/// The move folder as an absolute folder path ending with "/". It is a path
/// of this system, so a "\" in it is part of a name, not a separator.
QString moveFolderBase(const QString& moveFolder)
{
    // ".." goes where the kernel takes it, also after a symbolic link.
    QString base = CleanAbsolutePath(moveFolder.isEmpty() ? QStringLiteral(".") : moveFolder);
    if (!base.endsWith(u'/'))
        base += u'/';
    return base;
}

/// A folder level made only of dots and blanks is empty once trimmed; its
/// doubled separator goes, so the path is stored clean.
QString withoutEmptyLevels(QString path)
{
    while (path.contains(QStringLiteral("//")))
        path.replace(QStringLiteral("//"), QStringLiteral("/"));
    return path;
}

/// False, with the failure, when the file at `oldPath` cannot be reached.
bool sourceReachable(const QString& oldPath, FileOutcome& outcome)
{
    struct stat facts {};
    if (::stat(QFile::encodeName(oldPath).constData(), &facts) == 0)
        return true;
    outcome = FileOutcome::failure(oldPath, ErrorText(FileError::system(errno)), oldPath);
    return false;
}

/// The nearest folder of `folder` (ending with "/") that exists: the one a
/// move's missing folders are made in. Empty when the way there cannot be
/// looked at; the real steps then meet and report that.
QString nearestExistingFolder(QString folder)
{
    struct stat facts {};
    while (::stat(QFile::encodeName(folder).constData(), &facts) != 0) {
        if (errno != ENOENT || folder == u"/")
            return {};
        folder = BaseFolderOf(folder.chopped(1), 1);
    }
    return folder;
}

FileError mayChangeEntriesOf(const QString& folder)
{
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return FileError::system(errno);
    return FileError::none();
}

/// Whether the user may take the file out of its folder and put it in
/// `targetFolder`, making the missing folders on the way: the error the
/// system would give the real move (Permission denied, Read-only file
/// system), told before anything is done. The preview asks the same, so a
/// dry run gives the real run's line also where the pattern's ".." levels
/// climb to a folder the user may not write, such as "/".
FileError moveAllowed(const QString& oldPath, const QString& targetFolder)
{
    if (FileError error = mayChangeEntriesOf(folderOf(oldPath)))
        return error;
    const QString nearest = nearestExistingFolder(targetFolder);
    return nearest.isEmpty() ? FileError::none() : mayChangeEntriesOf(nearest);
}

/// The move, noted first in the run's journal when there is one: a move the
/// journal cannot note is not made.
FileError moveJournaled(const QString& from, const QString& to)
{
    if (RunJournal* journal = RunJournal::active())
        if (FileError error = journal->noteMove(from, to))
            return error;
    return MoveFileNoReplace(from, to);
}

bool isMissing(const FileError& error)
{
    return error.kind == FileError::Kind::System && error.systemCode == ENOENT;
}

/// The failure names the path the tag object holds: the old one before the
/// move, the new one after it.
FileOutcome failureOf(const clsID3& tag, const FileError& error, const QString& target)
{
    return FileOutcome::failure(tag.Filename(), ErrorText(error), target);
}

} // namespace

QString ExpandRenamePattern(const clsID3& tag, const QString& pattern, const RenameSettings& settings)
{
    QString expanded = pattern;
    // Each token is replaced over the text that the ones before it produced.
    for (const TagFieldRow* row : kFieldsInReplaceOrder) {
        const QStringView token = row->pattern.token;
        if (expanded.contains(token))
            expanded.replace(token.toString(), PrepareRenameValue(tag.*row->member, token, settings));
    }
    expanded.remove(Tokens::kIgnore.toString());
    NormalizeSeparators(expanded);
    if (expanded.startsWith(u'/'))
        expanded.remove(0, 1);
    return expanded;
}

QString BaseFolderOf(const QString& path, qsizetype levels)
{
    qsizetype cut = path.size();
    for (qsizetype level = 0; level < levels; ++level) {
        cut = cut > 0 ? path.lastIndexOf(u'/', cut - 1) : -1;
        if (cut <= 0)
            return QStringLiteral("/");
    }
    return path.left(cut + 1);
}

namespace {

QString renameTarget(const clsID3& tag, const QString& pattern, const RenameSettings& settings)
{
    const QString& oldPath = tag.Filename();
    QString relative = ExpandRenamePattern(tag, pattern, settings);
    QString base = BaseFolderOf(oldPath, CountSeparators(relative) + 1);
    if (relative.isEmpty() || relative.endsWith(u'/'))
        relative += StripExtension(oldPath.mid(oldPath.lastIndexOf(u'/') + 1));
    relative = TrimFolderNameEnds(relative);
    if (settings.moveFolders)
        base = moveFolderBase(settings.moveFolder);
    return withoutEmptyLevels(base + relative + ApplyExtensionCase(QStringLiteral(".mp3"), settings));
}

} // namespace

FileOutcome RenameOneFile(clsID3& tag, const QString& pattern, bool previewOnly, const RenameSettings& settings,
                          KnownFolders* knownFolders)
{
    const QString oldPath = tag.Filename();
    const QString target = renameTarget(tag, pattern, settings);
    const QString folder = folderOf(target);

    // A file that has gone must leave no new folders behind: it is looked for
    // before folders are made. Into a folder this run knows, the move comes
    // first, and only its failure asks whether the file or the folder went.
    FileOutcome gone;
    bool known = !previewOnly && knownFolders && knownFolders->contains(folder);
    if (!known && !sourceReachable(oldPath, gone))
        return gone;
    // A file that keeps its path is not moved, so needs no rights.
    if (!known && target != oldPath)
        if (FileError error = moveAllowed(oldPath, folder))
            return failureOf(tag, error, target);
    if (previewOnly)
        return FileOutcome::success(oldPath, kRenamedMessage, target);
    FileError error;
    if (known) {
        error = moveJournaled(oldPath, target);
        if (isMissing(error)) {
            if (!sourceReachable(oldPath, gone))
                return gone;
            knownFolders->clear();  // some folder on the way went: check them all again
            known = false;
        }
    }
    if (!known) {
        QStringList made;
        error = CreateFolders(folder, knownFolders, &made, RunJournal::active());
        if (error.ok())
            error = moveJournaled(oldPath, target);
        // A failed move leaves no empty folders of its own behind.
        if (error)
            RemoveFoldersMade(made, knownFolders);
    }
    if (error.ok()) {
        // The object now names the moved file, and shows what that file holds.
        tag.setFilename(target);
        if (settings.deleteEmptyFolders && folderOf(oldPath) != folderOf(target))
            error = DeleteEmptyFolders(oldPath);
    }
    if (error)
        return failureOf(tag, error, target);
    return FileOutcome::success(target, kRenamedMessage, target);
}

QString RenameOneFile(clsID3& tag, const QString& pattern, bool previewOnly,
                      const RenameSettings& settings, QString& resultLine, KnownFolders* knownFolders)
{
    const FileOutcome outcome = RenameOneFile(tag, pattern, previewOnly, settings, knownFolders);
    resultLine = outcome.line();
    return outcome.newPath;
}
