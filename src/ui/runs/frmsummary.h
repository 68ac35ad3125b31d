#pragma once

#include "core/batch/summaryrecord.h"

#include <QDialog>
#include <QString>

class clsCollection;
class clsINI;
class Prompter;
class QLabel;
class QPushButton;
class QTreeWidget;

/// The summary of a tag or rename run: the report (successes, failures, the
/// time taken), the details list of every file's outcome (shown or hidden,
/// remembered in the settings), and Save Log, which copies the run's record,
/// never over a file of the list, a file holding MP3 audio or tags, or a
/// folder (`OutputGuard`). The record file is deleted once the dialog has
/// been closed.
class frmSummary : public QDialog {
    Q_OBJECT
public:
    /// `inputs` are the list's files, which a saved log never replaces.
    frmSummary(clsINI& ini, const clsCollection& inputs, Prompter& prompter, QWidget* parent = nullptr);

    /// Shows the summary of a tag run read from the record file at
    /// `summaryFile` (a full path) modally over `frmOwner`; `tempTimeFileName`
    /// is the suggested log name. Returns once it was closed and the record
    /// deleted.
    void showTagging(const QString& summaryFile, const QString& tempTimeFileName, QWidget* frmOwner);
    /// The same for a rename run.
    void showRename(const QString& summaryFile, const QString& tempTimeFileName, QWidget* frmOwner);
    /// The summary of a run of any kind.
    void showRun(RunKind kind, const QString& summaryFile, const QString& tempTimeFileName, QWidget* frmOwner);

    /// Shows an "Undo" button for the next showing: clicking it closes the
    /// dialog and `undoChosen` tells so afterwards.
    void offerUndo(bool offered);
    /// Says under the report that the run's journal takes `runBytes`, more
    /// than the `limitBytes` all runs may take (shown by `showRun`).
    void noteJournalBeyondLimit(qint64 runBytes, qint64 limitBytes);
    bool undoChosen() const { return m_undoChosen; }

    /// Fills the dialog without showing it (the show calls use it).
    void prepare(RunKind kind, const QString& summaryFile, const QString& tempTimeFileName, QWidget* frmOwner);

private:
    void buildControls();
    void fill(RunKind kind);
    void setDetailsVisible(bool visible);
    void cmdDetails_Click();
    void cmdSettings_Click();
    void showAndDelete();

    clsINI& m_ini;
    const clsCollection& m_inputs;
    Prompter& m_prompter;
    QString m_recordPath;
    QString m_logName;

    QLabel* m_pctHeader = nullptr;
    QLabel* m_lblReport = nullptr;
    QString m_journalNote;
    QTreeWidget* m_lvwSummary = nullptr;
    QPushButton* m_cmdSettings = nullptr;
    QPushButton* m_cmdDetails = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdUndo = nullptr;
    bool m_undoChosen = false;
    /// The dialog's width: the design's, or what its buttons need.
    int m_width = 0;
};
