#pragma once

#include <QDialog>
#include <QString>

class Prompter;
class QCheckBox;
class QPushButton;
class QTreeWidget;

/// "Run History": the runs kept in a journal folder, newest first (date,
/// kind, files, pattern, succeeded and failed, undone), a damaged run with
/// its error, and a run whose entries cannot be read with why it cannot be
/// undone. "Undo" takes the selected run when it can be undone; a run
/// older than the newest undoable one is taken only after a warning naming
/// the later runs that changed the same files.
class frmRunHistory : public QDialog {
    Q_OBJECT
public:
    frmRunHistory(const QString& journalFolder, Prompter& prompter, QWidget* parent = nullptr);

    /// The run chosen for undo (0: none, the dialog was closed).
    qint64 chosenRun() const { return m_chosenRun; }
    /// "Also restore the tags of files changed since" was checked.
    bool force() const;

private:
    void fill();
    qint64 selectedRun() const;
    void updateUndoButton();
    void cmdUndo_Click();

    QString m_journalFolder;
    Prompter& m_prompter;
    qint64 m_chosenRun = 0;
    QTreeWidget* m_lvwRuns = nullptr;
    QCheckBox* m_chkForce = nullptr;
    QPushButton* m_cmdUndo = nullptr;
    QPushButton* m_cmdClose = nullptr;
};
