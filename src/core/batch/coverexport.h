#pragma once

#include "core/batch/batchrun.h"
#include "core/patterns/renamesettings.h"
#include "core/tags/coverart.h"

#include <QString>
#include <QStringList>

class clsCollection;
class clsID3;

/// What a cover export needs besides the list.
struct CoverExportSnapshot {
    /// The picture's name without extension, with the rename tokens (%ar,
    /// %al, ...) taken from each file's tags; empty gives "cover". Folder
    /// levels in it take the place of as many levels at the end of the file's
    /// folder, as a rename pattern's do; without them the picture goes
    /// beside the file.
    QString pattern;
    /// An existing file of the picture's name is replaced; otherwise it is
    /// kept and the file gets an error line.
    bool replaceExisting = false;
    /// How tag values become names (substitutions, letter case, padding),
    /// as in a rename; the move folder takes no part.
    RenameSettings settings = {};
    /// The playlists the files were read from: never written over, as no
    /// file of the list is (see `OutputGuard`).
    QStringList playlistsRead = {};
};

/// The outcome messages of a cover export.
inline const QString kCoverSavedMessage = QStringLiteral("Cover saved.");
inline const QString kCoverAlreadySavedMessage =
    QStringLiteral("Cover already saved: the same picture as an earlier file's.");
inline const QString kNoCoverMessage = QStringLiteral("The file has no cover.");
inline const QString kCoverTargetExistsMessage = QStringLiteral("A file of that name already exists: %1");
inline const QString kCoverNameTakenMessage =
    QStringLiteral("An earlier file's different cover was saved under that name: %1");
inline const QString kCoverFormatUnknownMessage =
    QStringLiteral("The cover is in no known picture format (JPEG, PNG, GIF, BMP, WebP); it is not saved.");

/// The extension of a picture's file, with its dot, from the picture's own
/// bytes only: ".jpg", ".png", ".gif", ".bmp" or ".webp"; "" when they are
/// none of these, and such a picture is not saved. The MIME type stored
/// beside the bytes is never asked: any text can stand there ("image/mp3"),
/// and a picture named by it could land on the MP3 file itself.
QString CoverFileExtension(const AttachedPicture& picture);

/// The path the cover of `tag`'s file is saved under (see `CoverExportSnapshot`);
/// only for a picture that has an extension (`CoverFileExtension`).
QString CoverExportTarget(const clsID3& tag, const AttachedPicture& picture, const CoverExportSnapshot& snapshot);

/// The per-file operation of a cover export over `collection`, which must
/// outlive it: each file's shown picture (`ReadCoverOf`) is written under its
/// target name, creating missing folders, through a flushed temporary file.
/// The outcome's `newPath` is the picture's path. A file without a picture,
/// a picture in no known format, a target that exists (unless replacing), a
/// target the `OutputGuard` refuses (a folder, a file of the list or a
/// playlist read, a file holding MP3 audio or tags; its refusal is the
/// message), or a different picture for a name an earlier file of this run
/// was saved under fails; the same picture again (files of one album in one
/// folder) succeeds without writing.
BatchRun::Operation CoverExportOperation(clsCollection& collection, CoverExportSnapshot snapshot);
