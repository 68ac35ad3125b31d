/*
 * Reads the journal settings from an INI object and picks the folder that holds the journal: a
 * "journal" folder beside the executable when a settings.ini sits there, otherwise one under the
 * XDG state directory.
 */
#include "core/journal/journalsettings.h"

#include "core/settings/clsini.h"
#include "core/settings/programfolder.h"
#include "core/settings/readsetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

JournalSettings JournalSettings::read(clsINI& ini)
{
    JournalSettings settings;
    // Only a value that trims to "0" turns the journal off; any other value leaves it on.
    settings.enabled = ReadSetting(ini, Settings::Journal::Enabled).trimmed() != u"0";
    settings.keepRuns = std::max(1, ReadNumber(ini, Settings::Journal::KeepRuns));
    // Megabytes become bytes by a shift of 20: 200 gives 209715200.
    settings.keepBytes = qint64(std::max(1, ReadNumber(ini, Settings::Journal::KeepMegabytes))) << 20;
    return settings;
}

JournalSettings JournalSettings::readProgramSettings()
{
    clsINI ini;
    ini.Filename = SettingsFilePath(ProgramFolder());
    return read(ini);
}

QString JournalFolderFor(const QString& executableFolder, const QString& stateRoot)
{
    if (!executableFolder.isEmpty() && QFileInfo::exists(WithClosingSlash(executableFolder) + QStringLiteral("settings.ini")))
        return WithClosingSlash(executableFolder) + QStringLiteral("journal/");
    return WithClosingSlash(stateRoot) + QStringLiteral("lorvane/journal/");
}

QString JournalFolder()
{
    // Without an application object the executable folder is empty, so JournalFolderFor falls back
    // to the state root.
    const QString executableFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    QString stateRoot = qEnvironmentVariable("XDG_STATE_HOME");
    // The base directory specification ignores a relative value.
    if (stateRoot.isEmpty() || !QDir::isAbsolutePath(stateRoot))
        stateRoot = QDir::homePath() + QStringLiteral("/.local/state");
    return JournalFolderFor(executableFolder, stateRoot);
}
