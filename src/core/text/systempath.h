#pragma once

#include <QByteArray>

/// The folder part of a file's path in the system's encoding: "." for a bare
/// name, "/" for a file in the root folder.
QByteArray FolderOfPath(const QByteArray& path);
