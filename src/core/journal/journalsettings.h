#pragma once

#include <QString>
#include <QtGlobal>

class clsINI;

/// Whether runs keep a journal, and how much of it is kept.
struct JournalSettings {
    bool enabled = true;
    /// The newest runs kept; older ones are dropped when a new run starts.
    int keepRuns = 50;
    /// The bytes the kept runs may take together.
    qint64 keepBytes = qint64(200) << 20;

    /// Reads the journal keys with their defaults; a limit below 1 counts as 1.
    static JournalSettings read(clsINI& ini);
    /// `read` of the program folder's settings.ini.
    static JournalSettings readProgramSettings();
};

/// The folder that holds the journals of the runs, ending with "/": a
/// "journal" folder beside settings.ini in portable use (`executableFolder`
/// holds a settings.ini), otherwise `stateRoot` + "/lorvane/journal/".
QString JournalFolderFor(const QString& executableFolder, const QString& stateRoot);

/// `JournalFolderFor` for the running program: $XDG_STATE_HOME, by default
/// ~/.local/state. Nothing is created.
QString JournalFolder();
