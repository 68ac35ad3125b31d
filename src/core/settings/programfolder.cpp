#include "core/settings/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString WithClosingSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString ProgramFolderFor(const QString& executableFolder, const QString& configRoot)
{
    if (!executableFolder.isEmpty() && QFileInfo::exists(WithClosingSlash(executableFolder) + QStringLiteral("settings.ini")))
        return WithClosingSlash(executableFolder);
    const QString folder = WithClosingSlash(configRoot) + QStringLiteral("lorvane/");
    QDir().mkpath(folder);
    return folder;
}

QString ProgramFolder()
{
    const QString executableFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    // GenericConfigLocation honours $XDG_CONFIG_HOME and falls back to ~/.config.
    const QString configRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return ProgramFolderFor(executableFolder, configRoot);
}

QString DriveRootOf(const QString& /*path*/)
{
    // Linux has no drive letters: the place a user's own files start is home.
    return WithClosingSlash(QDir::homePath());
}

QString SettingsFilePath(const QString& programFolder)
{
    return WithClosingSlash(programFolder) + QStringLiteral("settings.ini");
}
