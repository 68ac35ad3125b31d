#pragma once

#include <QIcon>
#include <QString>

#include <vector>

/// The program's icon (window, task bar, about box).
QIcon ProgramIcon();

/// Every picture the program shows on a menu, button, page bar or banner.
enum class IconName {
    OpenFile,
    AddFile,
    OpenFolder,
    AddFolder,
    Exit,
    Settings,
    About,
    Add,
    Remove,
    Edit,
    MoveUp,
    MoveDown,
    Error,
    General,
    Tagging,
    Renaming,
    Dialogs,
    Patterns,
    PatternEditor,
};

/// Every icon name, in declaration order.
const std::vector<IconName>& AllIconNames();

/// A short lower-case name for the icon ("add-file"), for sheets and logs.
QString IconKey(IconName name);

/// The desktop theme's icon when a standard theme name fits and the theme
/// has it, the program's own drawing otherwise.
QIcon LorvaneIcon(IconName name);

/// The program's own drawing, whatever the desktop theme offers. It is
/// vector-drawn at every size asked for, so it stays sharp on high-DPI screens.
QIcon DrawnIcon(IconName name);

/// The menu icons by their index in the context image list: 0 open files,
/// 1 add files, 2 open a folder, 3 add a folder, 4 exit, 5 settings,
/// 10 about. Other indices give an empty icon.
QIcon ContextIcon(int index);

/// The toolbar images by key: "TLB_ADDFILES", "TLB_ADDFOLDER",
/// "TLB_SETTINGS", "TLB_ABOUT".
QIcon ToolbarIcon(const QString& key);
