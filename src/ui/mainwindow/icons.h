#pragma once

#include <QIcon>
#include <QString>

/// The program's icon (window, task bar, about box).
QIcon ProgramIcon();

/// The menu icons by their index in the context image list: 0 open files,
/// 1 add files, 2 open a folder, 3 add a folder, 4 exit, 5 settings,
/// 10 about. Other indices give an empty icon.
QIcon ContextIcon(int index);

/// The toolbar images by key: "TLB_ADDFILES", "TLB_ADDFOLDER",
/// "TLB_SETTINGS", "TLB_ABOUT".
QIcon ToolbarIcon(const QString& key);
