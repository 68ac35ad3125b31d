#pragma once

#include "core/errors/fileerror.h"

#include <QString>

/// How a move inside one file system keeps an existing target. Each way falls
/// back to the next when the file system does not offer it.
enum class NoReplaceMethod {
    RenameNoReplace, ///< renameat2 with RENAME_NOREPLACE: atomic
    LinkUnlink,      ///< link to the target, then unlink the source
    CheckThenRename, ///< test that the target is absent right before rename
};

/// Moves a file or folder to `to` on the same file system without ever
/// replacing an existing entry there: an existing target gives EEXIST, a move
/// across file systems EXDEV. Starts with `first` and falls back from there.
/// The error carries the errno of the call that failed.
FileError RenameNoReplace(const QString& from, const QString& to,
                          NoReplaceMethod first = NoReplaceMethod::RenameNoReplace);

/// Gives an existing entry a name that differs from its own only in letter
/// case. On a file system that ignores letter case both names reach one entry
/// and a direct rename would do nothing, so the entry goes through a
/// temporary name in the same folder. When `to` turns out to be another entry
/// after all (a second link on a file system that keeps case), the entry
/// keeps its old name and the error is EEXIST.
FileError RenameCaseOnly(const QString& from, const QString& to);

/// Moves the file at `from` to `to` and never replaces a file there.
/// A target equal to the current path leaves the file untouched and succeeds;
/// a target that differs only in letter case and reaches the same file is
/// renamed through a temporary name; a target on another file system gets a
/// copy under a temporary name that is flushed and then moved into place
/// without replacing, after which the source is removed. On failure the file
/// stays at `from` and nothing is left at `to`.
FileError MoveFileNoReplace(const QString& from, const QString& to);

/// The cross-file-system part of `MoveFileNoReplace`, usable on its own (it
/// also works inside one file system).
FileError CopyThenRemove(const QString& from, const QString& to);
