#include "core/batch/coverexport.h"

#include "core/batch/outputguard.h"
#include "core/batch/runoperations.h"

#include "core/errors/errortext.h"
#include "core/filelist/clscollection.h"
#include "core/patterns/filenamerules.h"
#include "core/patterns/folders.h"
#include "core/patterns/patternlanguage.h"
#include "core/patterns/renameonefile.h"
#include "core/tags/clsid3.h"
#include "core/tags/picturefacts.h"
#include "core/textfiles/wholefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>

#include <memory>
#include <sys/stat.h>

namespace {

const QString kDefaultName = QStringLiteral("cover");

struct KnownExtension {
    const char16_t* mime;
    const char16_t* extension;
};

constexpr KnownExtension kExtensions[] = {
    {u"image/jpeg", u".jpg"}, {u"image/png", u".png"}, {u"image/gif", u".gif"},
    {u"image/bmp", u".bmp"},  {u"image/webp", u".webp"},
};

bool Exists(const QString& path)
{
    struct stat facts {};
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0;
}

QByteArray Fingerprint(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

/// What one export run has written so far: each target with the fingerprint
/// of the picture saved there.
struct ExportRun {
    ExportRun(const clsCollection& collection, CoverExportSnapshot exportSnapshot)
        : snapshot(std::move(exportSnapshot)), guard(collection, snapshot.playlistsRead)
    {
    }

    CoverExportSnapshot snapshot;
    OutputGuard guard;
    QHash<QString, QByteArray> written;
    KnownFolders knownFolders;
};

FileError WriteCover(const QString& target, const QByteArray& bytes, ExportRun& run)
{
    if (FileError error = CreateFolders(target.left(target.lastIndexOf(u'/') + 1), &run.knownFolders))
        return error;
    FileReplacement file;
    if (FileError error = file.open(target))
        return error;
    if (FileError error = file.write(bytes))
        return error;
    return file.commit(run.snapshot.replaceExisting ? FileReplacement::Commit::Replace
                                                    : FileReplacement::Commit::NoReplace);
}

FileOutcome ExportOne(const clsID3& tag, ExportRun& run)
{
    const QString& path = tag.Filename();
    const CoverOfFile cover = ReadCoverOf(path);
    if (cover.error)
        return FileOutcome::failure(path, ErrorText(cover.error));
    if (!cover.picture)
        return FileOutcome::failure(path, kNoCoverMessage);
    if (CoverFileExtension(*cover.picture).isEmpty())
        return FileOutcome::failure(path, kCoverFormatUnknownMessage);
    const QString target = CoverExportTarget(tag, *cover.picture, run.snapshot);
    const QByteArray fingerprint = Fingerprint(cover.picture->bytes);
    if (const auto earlier = run.written.constFind(target); earlier != run.written.cend()) {
        if (*earlier == fingerprint)
            return FileOutcome::success(path, kCoverAlreadySavedMessage, target);
        return FileOutcome::failure(path, kCoverNameTakenMessage.arg(target), target);
    }
    if (!run.snapshot.replaceExisting && Exists(target))
        return FileOutcome::failure(path, kCoverTargetExistsMessage.arg(target), target);
    if (const QString refusal = run.guard.refusal(target); !refusal.isEmpty())
        return FileOutcome::failure(path, refusal, target);
    if (const FileError error = WriteCover(target, cover.picture->bytes, run)) {
        if (error.kind == FileError::Kind::System && error.systemCode == EEXIST)
            return FileOutcome::failure(path, kCoverTargetExistsMessage.arg(target), target);
        return FileOutcome::failure(path, ErrorText(error), target);
    }
    run.written.insert(target, fingerprint);
    return FileOutcome::success(path, kCoverSavedMessage, target);
}

} // namespace

QString CoverFileExtension(const AttachedPicture& picture)
{
    // Never from the stored MIME type: anyone can write "image/mp3" there,
    // and the picture would be saved over the file's own audio.
    const QString mime = PictureFactsOf(picture.bytes).mime;
    for (const KnownExtension& known : kExtensions)
        if (mime == QStringView(known.mime))
            return QString::fromUtf16(known.extension);
    return {};
}

QString CoverExportTarget(const clsID3& tag, const AttachedPicture& picture, const CoverExportSnapshot& snapshot)
{
    const QString& path = tag.Filename();
    const QString pattern = snapshot.pattern.isEmpty() ? kDefaultName : snapshot.pattern;
    QString relative = ExpandRenamePattern(tag, pattern, snapshot.settings);
    const QString base = BaseFolderOf(path, CountSeparators(relative) + 1);
    if (relative.isEmpty() || relative.endsWith(u'/'))
        relative += kDefaultName;
    relative = TrimFolderNameEnds(relative);
    QString target = base + relative + CoverFileExtension(picture);
    while (target.contains(QStringLiteral("//")))
        target.replace(QStringLiteral("//"), QStringLiteral("/"));
    return target;
}

BatchRun::Operation CoverExportOperation(clsCollection& collection, CoverExportSnapshot snapshot)
{
    auto run = std::make_shared<ExportRun>(collection, std::move(snapshot));
    return [&collection, run](const QString& key) {
        const clsID3* tag = collection.item(key);
        if (!tag)
            return FileOutcome::failure(key, kNotInListMessage);
        try {
            return ExportOne(*tag, *run);
        } catch (const std::exception& e) {
            return FileOutcome::failure(tag->Filename(),
                                        ErrorText(FileError::other(QString::fromLocal8Bit(e.what()))));
        }
    };
}
