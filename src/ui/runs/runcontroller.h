#pragma once

#include "core/batch/batchrun.h"
#include "core/batch/summaryrecord.h"
#include "core/patterns/tagonefile.h"
#include "core/tags/coverart.h"

#include <QString>
#include <QStringList>

#include <functional>

class clsCollection;
class clsINI;
class Prompter;
class QWidget;
class RunPresenter;
struct SettingKey;

/// What a Go command came to.
enum class GoOutcome {
    NothingSelected,  ///< no file selected: nothing asked, nothing run
    Declined,         ///< the confirmation was answered No
    NoRecord,         ///< the record file could not be created anywhere: no run
    Ran,              ///< the run went (to its end or to an abort)
};

/// What a run needs from the program: the settings, the tag objects, the
/// questions, the window that owns the dialogs, and the program folder that
/// takes the record file.
struct RunEnvironment {
    clsINI& ini;
    clsCollection& collection;
    Prompter& prompter;
    RunPresenter& presenter;
    QString programFolder;
    QWidget* owner = nullptr;
};

/// The Go command of one kind of run: the confirmation, the run behind the
/// presenter with its record file, the rows redrawn per file, and the
/// summary when the settings ask for it.
class RunController {
public:
    /// Shows the summary of a run: its record file and the suggested log
    /// name. The default shows `frmSummary` modally over the owner.
    using SummaryShower = std::function<void(RunKind, const QString& recordPath, const QString& logName)>;

    virtual ~RunController() = default;

    /// Redraws the row of an item key after its file was done.
    void setRowRefresher(std::function<void(const QString& key)> refresh) { m_refreshRow = std::move(refresh); }
    void setSummaryShower(SummaryShower shower) { m_showSummary = std::move(shower); }
    /// Offers "Undo" in the default summary of a run that kept a journal;
    /// `undo` gets the run's journal number once the summary closed that way.
    void setUndoer(std::function<void(qint64 runId)> undo) { m_undo = std::move(undo); }

    /// The whole Go command over the selected keys (in list order) with the
    /// text of the panel's pattern combo.
    GoOutcome Go(const QStringList& selectedKeys, const QString& pattern);

    /// Where the last run's record went ("" before the first run).
    const QString& lastRecordPath() const { return m_lastRecordPath; }
    /// The journal number of the last run when it can be undone (0: not).
    qint64 lastJournalRun() const { return m_lastJournalRun; }

protected:
    RunController(RunEnvironment environment, RunKind kind);

    /// The per-file operation of this kind of run, with the settings read
    /// once for the whole run.
    virtual BatchRun::Operation makeOperation(const QString& pattern) = 0;

    RunEnvironment m_env;

private:
    void showSummary(const QString& recordPath);

    RunKind m_kind;
    std::function<void(const QString&)> m_refreshRow;
    SummaryShower m_showSummary;
    std::function<void(qint64)> m_undo;
    QString m_lastRecordPath;
    qint64 m_lastJournalRun = 0;
};

/// The tag run of the tag panel's "Go".
class TagRunController : public RunController {
public:
    /// `manualValues` gives the tag panel's seven texts; it is read afresh
    /// for every file. `cover` gives the cover change, read once per run.
    TagRunController(RunEnvironment environment, std::function<ManualValues()> manualValues,
                     std::function<CoverChange()> cover = {});

protected:
    BatchRun::Operation makeOperation(const QString& pattern) override;

private:
    std::function<ManualValues()> m_manualValues;
    std::function<CoverChange()> m_cover;
};

/// The rename run of the rename panel's "Go".
class RenameRunController : public RunController {
public:
    explicit RenameRunController(RunEnvironment environment);

protected:
    BatchRun::Operation makeOperation(const QString& pattern) override;
};

/// The run of "Export Covers...": each selected file's cover saved beside
/// it under a name made from the pattern. The export dialog asked already;
/// the summary always follows.
class CoverExportRunController : public RunController {
public:
    explicit CoverExportRunController(RunEnvironment environment);
    /// Whether a file already there is replaced, for the next run.
    void setReplaceExisting(bool replace) { m_replaceExisting = replace; }

protected:
    BatchRun::Operation makeOperation(const QString& pattern) override;

private:
    bool m_replaceExisting = false;
};
