/*
 * Builds the Run History dialog, which lists the runs kept in a journal folder and lets the user
 * choose one to undo. fill reads the runs through ListRunsCheckingEntries and turns each into a
 * row with RunRow. RunRow stores the run id and its undoable flag in data roles of the Number
 * column, and selectedRun reads them back, so Undo is enabled only on an undoable current row.
 * cmdUndo_Click warns when later runs touched the same files, then stores the run and accepts; the
 * caller reads chosenRun and force afterwards.
 */
#include "ui/runs/frmrunhistory.h"

#include "core/batch/undorun.h"
#include "core/journal/journalstore.h"
#include "ui/dialogs/prompter.h"
#include "ui/runs/undotexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels set in the constructor.
enum Column { Number, Date, Kind, Files, Pattern, Succeeded, Failed, Undone, ColumnCount };

// Data roles on the Number column: the run id, and whether CanBeUndone allowed it.
constexpr int kRunRole = Qt::UserRole;
constexpr int kUndoableRole = Qt::UserRole + 1;

QTreeWidgetItem* RunRow(const KeptRun& run)
{
    auto* row = new QTreeWidgetItem;
    const QLocale locale;
    const RunHeader& header = run.header;
    row->setText(Number, QString::number(run.id));
    row->setData(Number, kRunRole, run.id);
    row->setData(Number, kUndoableRole, CanBeUndone(run));
    // A damaged run shows only its number and the error text in the Date column, but still carries
    // the undoable flag.
    if (run.error) {
        row->setText(Date, JournalErrorText(run.error));
        row->setFirstColumnSpanned(false);
        return row;
    }
    // Shown in local time, in the locale's short format.
    row->setText(Date, locale.toString(header.date.toLocalTime(), QLocale::ShortFormat));
    row->setText(Kind, RunKindText(header.kind));
    row->setText(Files, locale.toString(header.files));
    row->setText(Pattern, header.pattern);
    row->setText(Succeeded, locale.toString(header.succeeded));
    row->setText(Failed, locale.toString(header.failed));
    // The Undone text is built from parts: for example, a run cut short and later undone by run 7
    // shows "cut short, by run 7", and any problem note is appended after another comma.
    QString undone = header.undone ? QCoreApplication::translate("frmRunHistory", "by run %1").arg(header.undoneBy)
                                   : QString();
    if (!header.finished)
        undone = QCoreApplication::translate("frmRunHistory", "cut short")
                 + (undone.isEmpty() ? QString() : QStringLiteral(", ") + undone);
    if (run.problem) {
        // The note says why Undo stays off for this row; the whole row tells
        // it on hover, as the column may be cut off.
        const QString problem = QCoreApplication::translate("frmRunHistory", "cannot be undone: %1")
                                    .arg(JournalErrorText(run.problem));
        undone += (undone.isEmpty() ? QString() : QStringLiteral(", ")) + problem;
        for (int column = 0; column < ColumnCount; ++column)
            row->setToolTip(column, problem);
    }
    row->setText(Undone, undone);
    // Numeric columns are right-aligned.
    for (int column : {Number, Files, Succeeded, Failed})
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

// Joins run numbers for the warning text; {12, 15} gives "12, 15".
QString RunList(const std::vector<qint64>& runs)
{
    QStringList numbers;
    for (qint64 run : runs)
        numbers.append(QString::number(run));
    return numbers.join(QStringLiteral(", "));
}

} // namespace

frmRunHistory::frmRunHistory(const QString& journalFolder, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_journalFolder(journalFolder), m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmRunHistory"));
    setWindowTitle(tr("Run History"));
    m_lvwRuns = new QTreeWidget(this);
    m_lvwRuns->setObjectName(QStringLiteral("lvwRuns"));
    m_lvwRuns->setAccessibleName(tr("Kept runs"));
    m_lvwRuns->setRootIsDecorated(false);
    m_lvwRuns->setAllColumnsShowFocus(true);
    m_lvwRuns->setHeaderLabels({tr("Run"), tr("Date"), tr("Kind"), tr("Files"), tr("Pattern"), tr("Succeeded"),
                                tr("Failed"), tr("Undone")});
    m_chkForce = new QCheckBox(tr("Also restore the tags of files changed since"), this);
    m_chkForce->setObjectName(QStringLiteral("chkForce"));
    m_cmdUndo = new QPushButton(tr("&Undo"), this);
    m_cmdUndo->setObjectName(QStringLiteral("cmdUndo"));
    m_cmdClose = new QPushButton(tr("&Close"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chkForce);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdUndo);
    buttons->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lvwRuns);
    layout->addLayout(buttons);

    connect(m_cmdUndo, &QPushButton::clicked, this, &frmRunHistory::cmdUndo_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Each change of the current row re-checks whether Undo applies.
    connect(m_lvwRuns, &QTreeWidget::currentItemChanged, this, &frmRunHistory::updateUndoButton);
    fill();
    resize(720, 360);
}

bool frmRunHistory::force() const
{
    return m_chkForce->isChecked();
}

void frmRunHistory::fill()
{
    m_lvwRuns->clear();
    // The newest undoable run becomes current when it is listed; otherwise the first row does.
    // With an empty list that row is null, so nothing is current and Undo stays off.
    const qint64 newest = NewestUndoableRun(m_journalFolder);
    QTreeWidgetItem* current = nullptr;
    for (const KeptRun& run : ListRunsCheckingEntries(m_journalFolder)) {
        QTreeWidgetItem* row = RunRow(run);
        m_lvwRuns->addTopLevelItem(row);
        if (run.id == newest)
            current = row;
    }
    for (int column = 0; column < ColumnCount; ++column)
        m_lvwRuns->resizeColumnToContents(column);
    // Newest first by default: the run the Edit menu would undo.
    m_lvwRuns->setCurrentItem(current ? current : m_lvwRuns->topLevelItem(0));
    updateUndoButton();
}

qint64 frmRunHistory::selectedRun() const
{
    const QTreeWidgetItem* row = m_lvwRuns->currentItem();
    // 0 stands for no run: it is returned when no row is current or the row is not undoable.
    return row && row->data(Number, kUndoableRole).toBool() ? row->data(Number, kRunRole).toLongLong() : 0;
}

void frmRunHistory::updateUndoButton()
{
    m_cmdUndo->setEnabled(selectedRun() != 0);
}

void frmRunHistory::cmdUndo_Click()
{
    const qint64 run = selectedRun();
    if (run == 0)
        return;
    // Answering no leaves the dialog open with nothing chosen.
    const std::vector<qint64> later = LaterRunsOnTheSameFiles(m_journalFolder, run);
    if (!later.empty()) {
        const QString text = tr("Later runs changed some of the same files: %1. Undoing run %2 first leaves "
                                "those files as they are now. Undo run %2 anyway?")
                                 .arg(RunList(later))
                                 .arg(run);
        if (!m_prompter.askYesNo(this, tr("Undo an older run"), text))
            return;
    }
    // The caller reads the run through chosenRun after accept.
    m_chosenRun = run;
    accept();
}
