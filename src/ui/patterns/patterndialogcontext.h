#pragma once

#include "core/patterns/tagonefile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class clsCollection;
class clsINI;
class Prompter;
class QWidget;

/// The settings dialog pages a pattern manager opens alone.
namespace SettingsPage {
inline constexpr int General = 0;
inline constexpr int Tagging = 1;
inline constexpr int Rename = 2;
inline constexpr int Dialogs = 3;
} // namespace SettingsPage

/// One column of the main file list, as the tagging manager's preview copies it.
struct PreviewColumn {
    QString key;      ///< "COL_FILENAME", "COL_ARTIST", ...
    QString caption;  ///< "File name", "Artist", ...
    int width = 80;   ///< in pixels
    int position = 0; ///< display position, from 0
};

/// The nine columns of the file list in their creation order and default widths.
QList<PreviewColumn> DefaultFileListColumns();

/// What the pattern managers and editors need from the main window. Copied
/// into each dialog; the referenced objects must outlive it.
struct PatternDialogContext {
    PatternDialogContext(clsINI& settings, const QString& folder, clsCollection& files)
        : ini(settings), programFolder(folder), collection(files) {}

    clsINI& ini;
    QString programFolder;
    clsCollection& collection;
    /// The item keys selected in the main list, in display order.
    QStringList selectedKeys;
    /// The tag panel's seven manual values; unset means seven "< default >".
    std::function<ManualValues()> manualValues;
    /// Opens the settings dialog with one page (`SettingsPage`), modal over `parent`.
    std::function<void(QWidget* parent, int page)> openSettings;
    /// Opens the tagging (false) or rename (true) substitution dialog, modal over `parent`.
    std::function<void(QWidget* parent, bool renameMode)> openSubstitutions;
    /// Asks the manager's Yes/No question ("del_preset"); null shows a
    /// QMessageBox with an information icon.
    Prompter* prompter = nullptr;
    /// Reloads the main window's pattern combos (`RefreshPatterns`); called
    /// when a manager closes.
    std::function<void()> refreshPatterns;
    /// The main list's columns; empty means `DefaultFileListColumns()`.
    QList<PreviewColumn> columns;

    ManualValues currentManualValues() const
    {
        return manualValues ? manualValues() : DefaultManualValues();
    }
};
