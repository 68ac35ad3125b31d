/*
 * Builds the summary dialog shown after a batch run: a banner, the report text, a collapsible list
 * of per-file results read from the summary record file, and Save Log, Details, Undo and OK
 * buttons. The constructor builds the controls. showTagging, showRename or showRun then call
 * prepare, which sets the title and banner, applies the stored details setting and fills the list
 * and report from the record. showAndDelete runs the dialog modally and removes the record file
 * afterwards. noteJournalBeyondLimit and offerUndo change state read later, so the journal note
 * must be set before prepare to appear in the report.
 */
#include "ui/runs/frmsummary.h"

#include "core/batch/outputguard.h"
#include "core/batch/summarylog.h"
#include "core/settings/readsetting.h"
#include "ui/dialogs/prompter.h"
#include "ui/runs/summaryimages.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The details button's two captions; its caption tells which one is shown.
QString detailsShownText()
{
    // cmdDetails_Click compares the button caption with this text to tell which state is shown.
    return QCoreApplication::translate("frmSummary", "Details «");
}

QString detailsHiddenText()
{
    return QCoreApplication::translate("frmSummary", "Details »");
}

// The dialog's design size is 6420 by 5520 twips; at 15 twips a pixel the
// width is 428 and the details list 413 (its width less 225 twips).
constexpr int kDialogWidth = 428;
constexpr int kListWidth = 413;
// Fixed height of the details list in pixels.
constexpr int kListHeight = 224;

// MessageColumn holds the status icon and message, FileColumn the file text.
enum Column { MessageColumn = 0, FileColumn = 1 };
} // namespace

frmSummary::frmSummary(clsINI& ini, const clsCollection& inputs, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ini(ini), m_inputs(inputs), m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmSummary"));
    setModal(true);
    buildControls();
}

void frmSummary::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    // No side or top margins, so the banner reaches the dialog's edges; only the bottom keeps 8
    // px.
    outer->setContentsMargins(0, 0, 0, 8);
    outer->setSpacing(6);
    // The dialog takes the layout's size, so hiding the list shrinks it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    m_pctHeader = new QLabel(this);
    m_pctHeader->setObjectName(QStringLiteral("pctHeader"));
    m_pctHeader->setFixedWidth(kDialogWidth);
    outer->addWidget(m_pctHeader);

    m_lblReport = new QLabel(this);
    m_lblReport->setObjectName(QStringLiteral("lblReport"));
    m_lblReport->setWordWrap(true);
    // Room for two lines at least; a larger font wraps into more, and the
    // fixed-size dialog grows with them.
    m_lblReport->setMinimumHeight(2 * m_lblReport->fontMetrics().lineSpacing() + 4);
    m_lblReport->setContentsMargins(8, 0, 8, 0);
    // The report wraps to the dialog's width rather than setting it.
    QSizePolicy wrapping(QSizePolicy::Ignored, QSizePolicy::Preferred);
    wrapping.setHeightForWidth(true);
    m_lblReport->setSizePolicy(wrapping);
    outer->addWidget(m_lblReport);

    m_lvwSummary = new QTreeWidget(this);
    m_lvwSummary->setObjectName(QStringLiteral("lvwSummary"));
    m_lvwSummary->setAccessibleName(tr("Files"));
    m_lvwSummary->setColumnCount(2);
    m_lvwSummary->setHeaderHidden(true);
    m_lvwSummary->setRootIsDecorated(false);
    m_lvwSummary->setUniformRowHeights(true);
    m_lvwSummary->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvwSummary->setFixedSize(kListWidth, kListHeight);
    // The file column is shown first, then the status icon with the message.
    m_lvwSummary->header()->moveSection(FileColumn, 0);
    // No column stretches; widths come from resizeColumnToContents in fill.
    m_lvwSummary->header()->setStretchLastSection(false);
    auto* listRow = new QHBoxLayout;
    listRow->setContentsMargins(5, 0, 0, 0);
    listRow->addWidget(m_lvwSummary);
    listRow->addStretch(1);
    outer->addLayout(listRow);

    m_cmdSettings = new QPushButton(tr("&Save Log"), this);
    m_cmdSettings->setObjectName(QStringLiteral("cmdSettings"));
    m_cmdDetails = new QPushButton(detailsHiddenText(), this);
    m_cmdDetails->setObjectName(QStringLiteral("cmdDetails"));
    m_cmdOK = new QPushButton(tr("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdUndo = new QPushButton(tr("&Undo"), this);
    m_cmdUndo->setObjectName(QStringLiteral("cmdUndo"));
    // Undo stays hidden until offerUndo(true).
    m_cmdUndo->setVisible(false);
    // With auto-default off on every button, Enter triggers only OK, which is made the default
    // again after the loop.
    for (QPushButton* button : {m_cmdSettings, m_cmdDetails, m_cmdUndo, m_cmdOK}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(80);
    }
    m_cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addWidget(m_cmdSettings);
    buttons->addWidget(m_cmdDetails);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdUndo);
    buttons->addWidget(m_cmdOK);
    outer->addLayout(buttons);

    // The design's width, or what the buttons need in a larger font: the
    // banner and the list follow.
    m_width = qMax(kDialogWidth, buttons->sizeHint().width());
    m_pctHeader->setFixedWidth(m_width);
    m_lvwSummary->setFixedWidth(kListWidth + m_width - kDialogWidth);

    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Undo records the choice before accepting; OK accepts with m_undoChosen left as it is.
    connect(m_cmdUndo, &QPushButton::clicked, this, [this] {
        m_undoChosen = true;
        accept();
    });
    connect(m_cmdDetails, &QPushButton::clicked, this, &frmSummary::cmdDetails_Click);
    connect(m_cmdSettings, &QPushButton::clicked, this, &frmSummary::cmdSettings_Click);
}

void frmSummary::prepare(RunKind kind, const QString& summaryFile, const QString& tempTimeFileName,
                         QWidget* frmOwner)
{
    m_recordPath = summaryFile;
    m_logName = tempTimeFileName;
    setWindowTitle(SummaryTitle(kind));
    m_pctHeader->setPixmap(SummaryBanner(kind, m_width, palette()));
    // Reparenting passes the current window flags so the dialog keeps its title and close box.
    if (frmOwner && frmOwner != parentWidget())
        setParent(frmOwner, windowFlags());

    // A stored "1" shows the details; any other value, or none, hides them.
    setDetailsVisible(ReadSetting(m_ini, Settings::System::SummaryDetails) == u"1");
    fill(kind);

    adjustSize();
    if (frmOwner) {
        const QRect owner = frmOwner->frameGeometry();
        // Centred on the owner's frame after adjustSize has set the final size.
        move(owner.center() - QPoint(width() / 2, height() / 2));
    }
}

void frmSummary::offerUndo(bool offered)
{
    m_cmdUndo->setVisible(offered);
    // Cleared so that an earlier Undo click is not carried over.
    m_undoChosen = false;
}

void frmSummary::fill(RunKind kind)
{
    SummaryRecord record;
    // An unreadable record reports nothing done; the dialog still opens.
    ReadSummaryRecord(m_recordPath, record);

    m_lvwSummary->clear();
    const QIcon yes = SummaryStatusIcon(true);
    const QIcon no = SummaryStatusIcon(false);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(record.entries.size());
    for (const SummaryEntry& entry : record.entries) {
        auto* row = new QTreeWidgetItem;
        row->setIcon(MessageColumn, entry.success ? yes : no);
        // The UserRole keys record each row's status beside its icon.
        row->setData(MessageColumn, Qt::UserRole, entry.success ? QStringLiteral("KEY_YES") : QStringLiteral("KEY_NO"));
        row->setText(MessageColumn, entry.message);
        row->setText(FileColumn, SummaryFileColumnText(entry.path));
        row->setToolTip(FileColumn, entry.path);
        rows.append(row);
    }
    m_lvwSummary->addTopLevelItems(rows);
    m_lvwSummary->resizeColumnToContents(MessageColumn);
    m_lvwSummary->resizeColumnToContents(FileColumn);

    // The journal note, when set, goes on its own line below the report.
    m_lblReport->setText(m_journalNote.isEmpty() ? SummaryReportText(record, kind)
                                                 : SummaryReportText(record, kind) + u'\n' + m_journalNote);
}

void frmSummary::noteJournalBeyondLimit(qint64 runBytes, qint64 limitBytes)
{
    // One MB is 1048576 bytes here; 3670016 run bytes show as "3.5" and a limit of 104857600 as
    // "100".
    constexpr double kMegabyte = 1 << 20;
    m_journalNote = tr("The undo journal of this run takes %1 MB, more than the %2 MB all runs may take; "
                       "it is kept whole, and older runs were dropped.")
                        .arg(QLocale().toString(runBytes / kMegabyte, 'f', 1))
                        .arg(QLocale().toString(limitBytes / kMegabyte, 'f', 0));
}

void frmSummary::setDetailsVisible(bool visible)
{
    m_lvwSummary->setVisible(visible);
    m_cmdDetails->setText(visible ? detailsShownText() : detailsHiddenText());
    adjustSize();
}

void frmSummary::cmdDetails_Click()
{
    // The details are shown when the current caption is not the shown one.
    const bool show = m_cmdDetails->text() != detailsShownText();
    setDetailsVisible(show);
    // "1" is stored for shown and "2" for hidden; prepare treats only "1" as shown.
    WriteSetting(m_ini, Settings::System::SummaryDetails, show ? QStringLiteral("1") : QStringLiteral("2"));
}

void frmSummary::cmdSettings_Click()
{
    const QString chosen = m_prompter.chooseSaveFile(this, tr("Save Log"), m_logName, {tr("All files (*)")});
    if (chosen.isEmpty())
        return;
    // The log gets its extension through WithLogExtension before the path is checked.
    const QString logPath = WithLogExtension(chosen);
    // A non-empty refusal text is shown as a warning, and nothing is saved.
    if (const QString refusal = OutputRefusal(logPath, m_inputs, {}); !refusal.isEmpty()) {
        m_prompter.inform(this, tr("Save Log"), tr("The log was not saved: %1").arg(refusal), QMessageBox::Warning);
        return;
    }
    // A failed copy leaves things as they were and says nothing.
    SaveSummaryLog(m_recordPath, logPath);
}

void frmSummary::showAndDelete()
{
    // The record file is removed however the dialog closes, so a later prepare on the same path
    // reads no record.
    exec();
    if (QFile::exists(m_recordPath))
        QFile::remove(m_recordPath);
}

void frmSummary::showTagging(const QString& summaryFile, const QString& tempTimeFileName, QWidget* frmOwner)
{
    prepare(RunKind::Tag, summaryFile, tempTimeFileName, frmOwner);
    showAndDelete();
}

void frmSummary::showRename(const QString& summaryFile, const QString& tempTimeFileName, QWidget* frmOwner)
{
    prepare(RunKind::Rename, summaryFile, tempTimeFileName, frmOwner);
    showAndDelete();
}

// Takes any run kind; showTagging and showRename are the same call with a fixed kind.
void frmSummary::showRun(RunKind kind, const QString& summaryFile, const QString& tempTimeFileName, QWidget* frmOwner)
{
    prepare(kind, summaryFile, tempTimeFileName, frmOwner);
    showAndDelete();
}
