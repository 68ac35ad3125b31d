#pragma once

#include <QString>

/// The folder that holds settings.ini, patterns.dat and tempsummary.bak:
/// the executable's folder when it already holds a settings.ini (portable
/// use), otherwise $XDG_CONFIG_HOME/lorvane/ (by default ~/.config/lorvane/),
/// created on demand. Ends with "/".
QString ProgramFolder();

/// The same choice for a given executable folder and configuration root;
/// `ProgramFolder` passes the running program's.
QString ProgramFolderFor(const QString& executableFolder, const QString& configRoot);

/// Where a drive root stands on this system: the user's home folder, with a
/// closing "/". The defaults of the folder keys use it.
QString DriveRootOf(const QString& path);

/// `folder` with a closing "/" (added when missing).
QString WithClosingSlash(QString folder);

/// The settings.ini path inside a program folder.
QString SettingsFilePath(const QString& programFolder);
