#include "support/runcases.h"

#include "support/mp3builder.h"

#include "core/filelist/clscollection.h"

#include <QDir>
#include <QFile>

namespace RunCases {

const QList<Case>& All()
{
    using enum Fault;
    static const QList<Case> cases = {
        {"tag", RunKind::Tag, None, true, "File tagged successfully.", Names::OldPath},
        {"tag, key not in the list", RunKind::Tag, KeyNotInList, false, "The file is no longer in the list.",
         Names::Key},
        {"tag, file replaced by a folder", RunKind::Tag, FileReplacedByFolder, false,
         "DLLError (Is a directory)", Names::OldPath},
        {"tag, read-only file", RunKind::Tag, ReadOnlyForNobody, false, "DLLError (Permission denied)",
         Names::OldPath},
        {"rename", RunKind::Rename, None, true, "File moved/renamed successfully.", Names::NewPath},
        {"rename, key not in the list", RunKind::Rename, KeyNotInList, false,
         "The file is no longer in the list.", Names::Key},
        {"rename, folder blocked by a file", RunKind::Rename, FolderBlockedByFile, false,
         "DLLError (File exists)", Names::OldPath},
        {"rename, target taken", RunKind::Rename, TargetTaken, false, "DLLError (File exists)", Names::OldPath},
    };
    return cases;
}

QString OldPath(const QString& root)
{
    return root + QStringLiteral("/old/track.mp3");
}

QString NewPath(const QString& root)
{
    return root + QStringLiteral("/Band/Song.mp3");
}

bool LayOut(const Case& c, const QString& root)
{
    using namespace Mp3Builder;
    if (!QDir().mkpath(root + QStringLiteral("/old")))
        return false;
    const QByteArray mp3 = Id3v2Tag({TextFrame("TPE1", u"Band"), TextFrame("TIT2", u"Song")})
                         + SilentMpegFrames(4) + Id3v1Tag({.title = "Song", .artist = "Band"});
    if (!WriteFile(OldPath(root), mp3))
        return false;
    switch (c.fault) {
    case Fault::FolderBlockedByFile:
        return WriteFile(root + QStringLiteral("/Band"), "a file, not a folder");
    case Fault::TargetTaken:
        return QDir().mkpath(root + QStringLiteral("/Band")) && WriteFile(NewPath(root), "taken");
    default:
        return true;
    }
}

void AfterLoading(const Case& c, clsCollection& collection, const QString& key, const QString& root)
{
    if (c.fault == Fault::KeyNotInList)
        collection.Remove(key);
    if (c.fault == Fault::FileReplacedByFolder) {
        QFile::remove(OldPath(root));
        QDir().mkpath(OldPath(root));
    }
}

QString ExpectedLine(const Case& c, const QString& root, const QString& key)
{
    QString path;
    switch (c.names) {
    case Names::Key: path = key; break;
    case Names::OldPath: path = OldPath(root); break;
    case Names::NewPath: path = NewPath(root); break;
    }
    return path + (c.succeeds ? QStringLiteral(" - [OK] ") : QStringLiteral(" - [ERROR] "))
         + QString::fromUtf8(c.message);
}

} // namespace RunCases
