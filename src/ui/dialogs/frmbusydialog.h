#pragma once

#include "core/batch/batchrun.h"

#include <QDialog>

class Prompter;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

/// The progress window of the long operations: a tag run, a rename run, or
/// a load that drives it from outside (the opening mode). It shows the file
/// in hand, lets the user pause and abort, and carries the stop flag `Done`.
class frmBusyDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { TagRun = 0, RenameRun = 1, Opening = 2, CoverExportRun = 3, UndoRun = 4 };

    /// The questions go through `prompter`; `owner` is the window the
    /// dialog is centred over and that it keeps from input while shown.
    frmBusyDialog(Prompter& prompter, QWidget* owner);

    /// Runs `run` behind the dialog (`bMode` TagRun, RenameRun or
    /// CoverExportRun or UndoRun) and
    /// returns once the run has ended or been aborted, with its closing line
    /// written. The run is stepped from the dialog's event loop in short
    /// slices, so the window stays responsive; `afterFile` is called after
    /// each file (the caller redraws that file's row, for instance).
    void showEx(BatchRun& run, int bMode, BatchRun::FileFinished afterFile = {});

    /// Shows the dialog in the opening mode without blocking; input to every
    /// other window is blocked until it closes. The caller does its work,
    /// letting pending events run now and then, shows each file with
    /// `setCaptionDirect`, reads `Done`, and calls `finishOpening` at the end.
    void showExOpen();
    /// Ends the opening mode: `Done` becomes true and the dialog closes.
    void finishOpening();

    /// Shows `text` in the file line, shortened to the line's width.
    void setCaptionDirect(const QString& text);

    bool Done() const { return m_done; }
    void setDone(bool done) { m_done = done; }
    bool isPaused() const { return m_paused; }
    int mode() const { return m_mode; }

public Q_SLOTS:
    /// Pause, or resume a paused run (the Pause button).
    void cmdPause_Click();
    /// Asks to close (Abort, Esc and the close box): closes at once when
    /// `Done`, otherwise after "Do you want to abort the process?" is
    /// answered Yes.
    void reject() override;

private:
    void buildBanner();
    void buildLines();
    void buildProgressBlock();
    void prepare(int mode);
    void fitHeight();
    void scheduleRun();
    void driveRun();
    void endRun();
    void showFileLine(QLabel* label, const QString& text);
    void showLatest();

    Prompter& m_prompter;
    int m_mode = TagRun;
    bool m_done = true;
    bool m_paused = false;
    BatchRun* m_run = nullptr;
    BatchRun::FileFinished m_afterFile;
    bool m_runEnded = false;
    bool m_driving = false;
    // What the run has reached, and what the lines and the bar show.
    struct RunState {
        qsizetype done = 0;
        QString file;
        QString newPath;
    };
    RunState m_latest;
    RunState m_shown;

    QLabel* m_pctHeader = nullptr;
    QLabel* m_lblAction = nullptr;
    QLabel* m_lblFile = nullptr;
    QWidget* m_pctAddon = nullptr;
    QLabel* m_lblAction2 = nullptr;
    QLabel* m_lblFile2 = nullptr;
    QWidget* m_pctBar = nullptr;
    QProgressBar* m_prgBar = nullptr;
    QPushButton* m_cmdPause = nullptr;
    QPushButton* m_cmdAbort = nullptr;
};
