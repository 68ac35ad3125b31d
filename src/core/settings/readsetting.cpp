#include "core/settings/readsetting.h"

#include "core/settings/programfolder.h"

QString SettingDefault(const SettingKey& key)
{
    if (key.fallback == kProgramDriveRoot)
        return DriveRootOf(ProgramFolder());
    return key.fallback.toString();
}

QString ReadSetting(clsINI& ini, const QString& key, const QString& section, const QString& fallback)
{
    if (section != Settings::kDummySection)
        ini.section = section;
    return ini.OpenINI(key, fallback);
}

QString ReadSetting(clsINI& ini, const SettingKey& key)
{
    return ReadSetting(ini, key.name.toString(), key.section.toString(), SettingDefault(key));
}

bool ReadFlag(clsINI& ini, const SettingKey& key)
{
    bool isNumber = false;
    const int value = ReadSetting(ini, key).toInt(&isNumber);
    return isNumber && value == 1;
}

int ReadNumber(clsINI& ini, const SettingKey& key)
{
    bool isNumber = false;
    const int value = ReadSetting(ini, key).trimmed().toInt(&isNumber);
    return isNumber ? value : key.fallback.toInt();
}

FileError WriteSetting(clsINI& ini, const SettingKey& key, const QString& value)
{
    ini.section = key.section.toString();
    return ini.SaveINI(key.name.toString(), value);
}

FileError WriteFlag(clsINI& ini, const SettingKey& key, bool on)
{
    return WriteSetting(ini, key, on ? QStringLiteral("1") : QStringLiteral("0"));
}
