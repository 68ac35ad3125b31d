/*
 * Runs the Go command of each run kind: asks for confirmation when the settings want it, creates
 * the record file, drives a BatchRun through the presenter while each finished file's row is
 * redrawn, then shows the summary. Only makeOperation differs per kind, and each subclass builds
 * it from settings read once per run. The journal's newest run number is taken before the run and
 * compared after it, so the summary offers Undo only for a run this Go itself kept.
 */
#include "ui/runs/runcontroller.h"

#include "core/batch/coverexport.h"
#include "core/batch/recordsink.h"
#include "core/batch/rundecisions.h"
#include "core/batch/runoperations.h"
#include "core/batch/summarylog.h"
#include "core/errors/errortext.h"
#include "core/journal/journalsettings.h"
#include "core/journal/journalstore.h"
#include "core/patterns/renamesettings.h"
#include "core/patterns/taggingsettings.h"
#include "core/settings/readsetting.h"
#include "ui/dialogs/prompter.h"
#include "ui/runs/frmsummary.h"
#include "ui/runs/journalruns.h"
#include "ui/runs/runpresenter.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {
// A run without a confirmation key asks nothing (its own dialog asked);
// one without a summary key always shows its summary.
struct RunTexts {
    const SettingKey* processFlag;
    const SettingKey* summaryFlag;
    QString question;
    QString title;
};

// CoverExport and Undo fall through to the null keys, so Go skips the confirmation for them and
// shows their summary unconditionally.
RunTexts TextsOf(RunKind kind)
{
    switch (kind) {
    case RunKind::Tag:
        return {&Settings::Dialogs::TaggingProcess, &Settings::Dialogs::TaggingSummary,
                QCoreApplication::translate("RunController", "Do you want to tag selected files?"),
                QCoreApplication::translate("RunController", "Confirm tagging process")};
    case RunKind::Rename:
        return {&Settings::Dialogs::RenameProcess, &Settings::Dialogs::RenameSummary,
                QCoreApplication::translate("RunController", "Do you want to rename selected files?"),
                QCoreApplication::translate("RunController", "Confirm renaming process")};
    case RunKind::CoverExport:
    case RunKind::Undo:
        break;
    }
    return {nullptr, nullptr, {}, {}};
}
} // namespace

RunController::RunController(RunEnvironment environment, RunKind kind)
    : m_env(std::move(environment)), m_kind(kind)
{
}

GoOutcome RunController::Go(const QStringList& selectedKeys, const QString& pattern)
{
    const int count = int(selectedKeys.size());
    // An empty selection returns before any question, record file or journal read.
    if (count == 0)
        return GoOutcome::NothingSelected;

    const RunTexts texts = TextsOf(m_kind);
    const bool onlyWhenMoreThanOne = ReadFlag(m_env.ini, Settings::Dialogs::PromptWhenMoreThanOne);
    // RunNeedsConfirmation decides from the kind's confirmation flag, the more-than-one flag and
    // the count; a No returns before anything is created.
    if (texts.processFlag
        && RunNeedsConfirmation(ReadFlag(m_env.ini, *texts.processFlag), onlyWhenMoreThanOne, count)
        && !m_env.prompter.askYesNo(m_env.owner, texts.title, texts.question))
        return GoOutcome::Declined;

    RecordFile record;
    // A record that cannot be created stops Go before any file is touched.
    if (const FileError error = record.createInProgramFolder(m_env.programFolder)) {
        const QString text = QCoreApplication::translate("RunController",
                                                         "The run's record file could not be created: %1");
        m_env.prompter.inform(m_env.owner, QStringLiteral("Lorvane"), text.arg(ErrorText(error)),
                              QMessageBox::Warning);
        return GoOutcome::NoRecord;
    }
    m_lastRecordPath = record.path();
    // Taken before the run so UndoableRunAfter can tell a run this Go kept: with 41 newest before,
    // a journaled undoable run 42 gives 42, while a run that kept no journal leaves 41 at the
    // front and gives 0.
    const qint64 runBefore = NewestKeptRun();

    {
        // The run's journal ends with the run: it is closed before the
        // summary can offer to undo it.
        BatchRun run(selectedKeys, makeOperation(pattern), record, CollectionPathOf(m_env.collection));
        // Only tag runs open their files ahead.
        if (m_kind == RunKind::Tag)
            run.openFilesAhead();
        // The index is the file's position in selectedKeys, the list the run was built over; the
        // keys are captured by reference, which holds because the run ends inside this block.
        m_env.presenter.present(run, m_kind, [this, &selectedKeys](qsizetype index, qsizetype, const FileOutcome&) {
            if (m_refreshRow)
                m_refreshRow(selectedKeys.at(index));
        });
        run.finish();
    }
    // Closed once the run's block has ended, so the summary and any saved log read the complete
    // record.
    record.close();
    m_lastJournalRun = UndoableRunAfter(runBefore);

    const bool summaryOnlyWhenMore = ReadFlag(m_env.ini, Settings::Dialogs::SummaryWhenMoreThanOne);
    // Kinds without a summary key always show it; others let RunShowsSummary weigh their flag, the
    // more-than-one flag and the count.
    if (!texts.summaryFlag || RunShowsSummary(ReadFlag(m_env.ini, *texts.summaryFlag), summaryOnlyWhenMore, count))
        showSummary(m_lastRecordPath);
    return GoOutcome::Ran;
}

void RunController::showSummary(const QString& recordPath)
{
    const QString logName = SummaryLogName(m_kind, QDateTime::currentDateTime());
    // An installed shower replaces the dialog entirely, so neither the Undo offer nor the
    // journal-size note reaches it.
    if (m_showSummary) {
        m_showSummary(m_kind, recordPath, logName);
        return;
    }
    frmSummary summary(m_env.ini, m_env.collection, m_env.prompter);
    // Undo is offered only when an undoer is set and Go found an undoable journal run.
    summary.offerUndo(m_undo && m_lastJournalRun != 0);
    if (m_lastJournalRun != 0) {
        const qint64 limit = JournalSettings::read(m_env.ini).keepBytes;
        // The note appears only when this run's own journal bytes exceed the configured keep
        // limit.
        if (const qint64 bytes = RunBytes(JournalFolder(), m_lastJournalRun); bytes > limit)
            summary.noteJournalBeyondLimit(bytes, limit);
    }
    summary.showRun(m_kind, recordPath, logName, m_env.owner);
    // The run number Go recorded is handed on, not read from the journal again.
    if (summary.undoChosen())
        m_undo(m_lastJournalRun);
}

TagRunController::TagRunController(RunEnvironment environment, std::function<ManualValues()> manualValues,
                                   std::function<CoverChange()> cover)
    : RunController(std::move(environment), RunKind::Tag), m_manualValues(std::move(manualValues)),
      m_cover(std::move(cover))
{
}

BatchRun::Operation TagRunController::makeOperation(const QString& pattern)
{
    // One snapshot of the settings for the whole run: the window is modal
    // meanwhile, so nothing can change them.
    TagRunSnapshot snapshot{TaggingSettings::read(m_env.ini), pattern, m_manualValues,
                            m_cover ? m_cover() : CoverChange()};
    // The manual-values function itself goes into the snapshot, so the panel's texts are read per
    // file, while the cover change was fetched once above.
    return TagRunOperation(m_env.collection, std::move(snapshot));
}

RenameRunController::RenameRunController(RunEnvironment environment)
    : RunController(std::move(environment), RunKind::Rename)
{
}

CoverExportRunController::CoverExportRunController(RunEnvironment environment)
    : RunController(std::move(environment), RunKind::CoverExport)
{
}

BatchRun::Operation CoverExportRunController::makeOperation(const QString& pattern)
{
    // The export builds its names with the rename settings read once here, and uses the replace
    // flag as last set.
    return CoverExportOperation(m_env.collection, {pattern, m_replaceExisting, RenameSettings::read(m_env.ini)});
}

BatchRun::Operation RenameRunController::makeOperation(const QString& pattern)
{
    RenameSettings settings = RenameSettings::read(m_env.ini);
    // The panel's check box shows "delete empty folders" checked while the
    // key is missing; the run does what the box shows.
    settings.deleteEmptyFolders = ReadFlag(m_env.ini, Settings::Rename::DeleteEmptyFoldersInPanel);
    return RenameRunOperation(m_env.collection, {std::move(settings), pattern});
}
