#pragma once

#include "core/errors/fileerror.h"
#include "core/settings/clsini.h"
#include "core/settings/settingkeys.h"

#include <QString>

/// Reads `key` of `section` with a default. A section of "this_is_dummy"
/// keeps the store's current section, so a run of reads from one section
/// names it only in the first.
QString ReadSetting(clsINI& ini, const QString& key, const QString& section, const QString& fallback);

/// Reads a known key with its own default; `kProgramDriveRoot` stands for
/// `DriveRootOf` of the program folder.
QString ReadSetting(clsINI& ini, const SettingKey& key);

/// A flag is on when its value is exactly 1.
bool ReadFlag(clsINI& ini, const SettingKey& key);

/// The value as a whole number, or the key's default when it is not one.
int ReadNumber(clsINI& ini, const SettingKey& key);

/// Makes the key's section current and writes the value.
FileError WriteSetting(clsINI& ini, const SettingKey& key, const QString& value);
FileError WriteFlag(clsINI& ini, const SettingKey& key, bool on);

/// The default a reader passes for a key, with the drive-root marker resolved.
QString SettingDefault(const SettingKey& key);
