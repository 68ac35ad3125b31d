#pragma once

#include <QString>
#include <QStringView>

/// One key of settings.ini: its section, its name and the default its reader
/// passes. Where two readers pass different defaults, there is one constant
/// for each reader. Every key of the program is named here and nowhere else.
struct SettingKey {
    QStringView section;
    QStringView name;
    QStringView fallback;
};

/// A default that is `DriveRootOf` of the program folder; the reader puts the
/// computed folder in place of this marker (see `SettingDefault`).
inline constexpr QStringView kProgramDriveRoot = u"\x01program-drive-root";

namespace Settings {

inline constexpr QStringView kDummySection = u"this_is_dummy";

namespace System {
inline constexpr QStringView kSection = u"SYSTEM";
inline constexpr SettingKey MainX{kSection, u"frmMain.X", u""};
inline constexpr SettingKey MainY{kSection, u"frmMain.Y", u""};
inline constexpr SettingKey MainWidth{kSection, u"frmMain.Width", u"0"};
inline constexpr SettingKey MainHeight{kSection, u"frmMain.Height", u"0"};
inline constexpr SettingKey MainMaximized{kSection, u"frmMain.Maximized", u""};
inline constexpr SettingKey PanelProportion{kSection, u"panel_proportion", u""};
inline constexpr SettingKey TaggingPatternsPreview{kSection, u"tagging_patterns_preview", u"1"};
inline constexpr SettingKey SummaryDetails{kSection, u"summary_details", u"0"};
inline constexpr SettingKey LastDirectory{kSection, u"last_directory", kProgramDriveRoot};
/// "column(N)", N counted from 1 in the list's column order; default "".
QString columnKeyName(int columnNumber);
} // namespace System

namespace General {
inline constexpr QStringView kSection = u"GENERAL";
inline constexpr SettingKey DefaultFolder{kSection, u"default_folder", kProgramDriveRoot};
/// The settings dialog and the export dialog read it with "1" ...
inline constexpr SettingKey OpenLastUsedFolder{kSection, u"open_last_used_folder", u"1"};
/// ... the main window's open dialogs with "0".
inline constexpr SettingKey OpenLastUsedFolderForOpening{kSection, u"open_last_used_folder", u"0"};
} // namespace General

namespace Tagging {
inline constexpr QStringView kSection = u"TAGGING";
inline constexpr SettingKey Id3v2Version{kSection, u"id3v2_version", u"0"};
inline constexpr SettingKey EraseExistingTags{kSection, u"erase_existing tags", u"0"};
inline constexpr SettingKey ManualEdit{kSection, u"manual_edit", u"1"};
inline constexpr SettingKey GetTagsFromPath{kSection, u"get_tags_from_path", u"0"};
inline constexpr SettingKey CaseName{kSection, u"case_name", u"0"};
inline constexpr SettingKey Substitutions{kSection, u"substitutions", u"0"};
inline constexpr SettingKey SubstitutionsContainer{kSection, u"substitutions_container", u""};
inline constexpr SettingKey SelectedPattern{kSection, u"selected_pattern", u""};
} // namespace Tagging

namespace Rename {
inline constexpr QStringView kSection = u"RENAME";
inline constexpr SettingKey CaseName{kSection, u"case_name", u"0"};
inline constexpr SettingKey CaseExt{kSection, u"case_ext", u"0"};
inline constexpr SettingKey TracknumberFormatting{kSection, u"tracknumber_formatting", u"0"};
inline constexpr SettingKey NumberOfDigits{kSection, u"number_of_digits", u"2"};
inline constexpr SettingKey MergeUnallowedCharacters{kSection, u"merge_unallowed_characters", u"0"};
inline constexpr SettingKey TrimDiacriticalMarks{kSection, u"trim_diacritical_marks", u"0"};
inline constexpr SettingKey Substitutions{kSection, u"substitutions", u"0"};
inline constexpr SettingKey SubstitutionsContainer{kSection, u"substitutions_container", u""};
inline constexpr SettingKey MoveFolders{kSection, u"move_folders", u"0"};
inline constexpr SettingKey MoveFolder{kSection, u"move_folder", kProgramDriveRoot};
/// The rename panel reads it with "1" ...
inline constexpr SettingKey DeleteEmptyFoldersInPanel{kSection, u"delete_empty_folders", u"1"};
/// ... the rename operation with "0".
inline constexpr SettingKey DeleteEmptyFolders{kSection, u"delete_empty_folders", u"0"};
inline constexpr SettingKey SelectedPattern{kSection, u"selected_pattern", u""};
} // namespace Rename

namespace Export {
inline constexpr QStringView kSection = u"EXPORT";
inline constexpr SettingKey TxtSelectedPattern{kSection, u"txt_selected_pattern", u""};
} // namespace Export

namespace Journal {
inline constexpr QStringView kSection = u"JOURNAL";
/// "0" turns the undo journal off.
inline constexpr SettingKey Enabled{kSection, u"journal_enabled", u"1"};
/// How many runs the journal keeps, the oldest dropped first.
inline constexpr SettingKey KeepRuns{kSection, u"journal_keep_runs", u"50"};
/// How many megabytes the kept runs may take together.
inline constexpr SettingKey KeepMegabytes{kSection, u"journal_keep_megabytes", u"200"};
} // namespace Journal

namespace Dialogs {
inline constexpr QStringView kSection = u"DIALOGS";
inline constexpr SettingKey TaggingProcess{kSection, u"tagging_process", u"0"};
inline constexpr SettingKey RenameProcess{kSection, u"rename_process", u"0"};
inline constexpr SettingKey TaggingSummary{kSection, u"tagging_summary", u"0"};
inline constexpr SettingKey RenameSummary{kSection, u"rename_summary", u"0"};
inline constexpr SettingKey DelPreset{kSection, u"del_preset", u"0"};
inline constexpr SettingKey DelFile{kSection, u"del_file", u"0"};
inline constexpr SettingKey Exit{kSection, u"exit", u"0"};
inline constexpr SettingKey PromptWhenMoreThanOne{kSection, u"prompt_when_more_than_one", u"0"};
inline constexpr SettingKey SummaryWhenMoreThanOne{kSection, u"summary_when_more_than_one", u"0"};
} // namespace Dialogs

} // namespace Settings
