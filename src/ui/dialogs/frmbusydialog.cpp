#include "ui/dialogs/frmbusydialog.h"

#include "ui/dialogs/busybanner.h"
#include "ui/dialogs/shortenpath.h"
#include "ui/dialogs/prompter.h"

#include <QElapsedTimer>
#include <climits>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// About 7260 twips.
constexpr int kDialogWidth = 484;
constexpr int kMargin = 8;
constexpr int kLineWidth = kDialogWidth - 2 * kMargin;
// How long one slice of a run may keep the event loop waiting.
constexpr int kSliceMs = 30;

QLabel* boldLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* fileLine(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // A long path must never widen the dialog: it is shortened to the line.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setMinimumHeight(label->fontMetrics().height());
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The modes whose files may move show the path a file went to.
bool showsNewPath(int mode)
{
    return mode == frmBusyDialog::RenameRun || mode == frmBusyDialog::CoverExportRun
           || mode == frmBusyDialog::UndoRun;
}

} // namespace

frmBusyDialog::frmBusyDialog(Prompter& prompter, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmBusyDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, kMargin);
    layout->setSpacing(4);
    buildBanner();
    buildLines();
    buildProgressBlock();
    prepare(TagRun);
}

void frmBusyDialog::buildBanner()
{
    m_pctHeader = new QLabel(this);
    m_pctHeader->setObjectName(QStringLiteral("pctHeader"));
    layout()->addWidget(m_pctHeader);
}

void frmBusyDialog::buildLines()
{
    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(kMargin, 4, kMargin, 0);
    lines->setSpacing(2);
    m_lblAction = boldLabel(QString(), "lblAction", this);
    m_lblFile = fileLine("lblFile", this);
    lines->addWidget(m_lblAction);
    lines->addWidget(m_lblFile);

    m_pctAddon = new QWidget(this);
    m_pctAddon->setObjectName(QStringLiteral("pctAddon"));
    auto* addon = new QVBoxLayout(m_pctAddon);
    addon->setContentsMargins(0, 6, 0, 0);
    addon->setSpacing(2);
    m_lblAction2 = boldLabel(tr("To:"), "lblAction2", m_pctAddon);
    m_lblFile2 = fileLine("lblFile2", m_pctAddon);
    addon->addWidget(m_lblAction2);
    addon->addWidget(m_lblFile2);
    lines->addWidget(m_pctAddon);
    static_cast<QVBoxLayout*>(layout())->addLayout(lines);
}

void frmBusyDialog::buildProgressBlock()
{
    m_pctBar = new QWidget(this);
    m_pctBar->setObjectName(QStringLiteral("pctBar"));
    auto* block = new QVBoxLayout(m_pctBar);
    block->setContentsMargins(kMargin, 6, kMargin, 0);
    m_prgBar = new QProgressBar(m_pctBar);
    m_prgBar->setObjectName(QStringLiteral("prgBar"));
    m_prgBar->setTextVisible(false);
    block->addWidget(m_prgBar);

    m_cmdPause = new QPushButton(tr("&Pause"), m_pctBar);
    m_cmdPause->setObjectName(QStringLiteral("cmdPause"));
    m_cmdPause->setDefault(true);
    m_cmdAbort = new QPushButton(tr("&Abort"), m_pctBar);
    m_cmdAbort->setObjectName(QStringLiteral("cmdAbort"));
    connect(m_cmdPause, &QPushButton::clicked, this, &frmBusyDialog::cmdPause_Click);
    connect(m_cmdAbort, &QPushButton::clicked, this, &frmBusyDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdPause);
    buttons->addWidget(m_cmdAbort);
    block->addLayout(buttons);
    layout()->addWidget(m_pctBar);
}

void frmBusyDialog::prepare(int mode)
{
    m_mode = mode;
    m_paused = false;
    m_runEnded = false;
    m_cmdPause->setText(tr("&Pause"));
    m_lblFile->clear();
    m_lblFile2->clear();
    m_prgBar->setRange(0, 1);
    m_prgBar->setValue(0);

    switch (mode) {
    case RenameRun:
        setWindowTitle(tr("Renaming Files..."));
        m_lblAction->setText(tr("Moving/Renaming File:"));
        break;
    case CoverExportRun:
        setWindowTitle(tr("Saving Covers..."));
        m_lblAction->setText(tr("Cover Of File:"));
        break;
    case UndoRun:
        setWindowTitle(tr("Undoing Run..."));
        m_lblAction->setText(tr("Restoring File:"));
        break;
    case Opening:
        setWindowTitle(tr("Opening Files..."));
        m_lblAction->setText(tr("Opening File:"));
        break;
    default:
        setWindowTitle(tr("Tagging Files..."));
        m_lblAction->setText(tr("Tagging File:"));
        break;
    }
    m_pctHeader->setPixmap(BusyBanner(mode, kDialogWidth, palette()));
    m_lblAction2->setText(mode == UndoRun ? tr("Back To:") : tr("To:"));
    m_pctAddon->setVisible(showsNewPath(mode));
    m_pctBar->setVisible(mode != Opening);
    fitHeight();
}

void frmBusyDialog::fitHeight()
{
    // Hidden blocks take no room: the dialog becomes that much shorter.
    layout()->invalidate();
    layout()->activate();
    setFixedSize(kDialogWidth, layout()->sizeHint().height());
}

void frmBusyDialog::showEx(BatchRun& run, int bMode, BatchRun::FileFinished afterFile)
{
    prepare(bMode == Opening ? TagRun : bMode);
    m_run = &run;
    m_afterFile = std::move(afterFile);
    m_done = false;
    m_prgBar->setRange(0, int(qMin<qsizetype>(run.count(), INT_MAX)));

    // Per file only the latest state is noted; the lines and the bar show it
    // at the end of each slice, right before the window paints. Shortening
    // a path to the line's width costs more than tagging a small file.
    m_latest = {};
    m_shown = {};
    run.onFileStarted([this](qsizetype index, qsizetype, const QString& path) {
        m_latest.done = index;
        m_latest.file = path;
    });
    run.onFileFinished([this](qsizetype index, qsizetype count, const FileOutcome& outcome) {
        m_latest.done = index + 1;
        if (showsNewPath(m_mode))
            m_latest.newPath = outcome.newPath;
        if (m_afterFile)
            m_afterFile(index, count, outcome);
    });

    scheduleRun();
    exec();

    // An abort closes the dialog before the run's end: the file in hand was
    // finished, so only the closing line is left to write.
    if (!m_runEnded)
        endRun();
    run.onFileStarted({});
    run.onFileFinished({});
    m_run = nullptr;
    m_afterFile = {};
}

void frmBusyDialog::scheduleRun()
{
    // A slice in progress goes on by itself; a second chain would only
    // race it.
    if (m_run && !m_driving && !m_runEnded)
        QTimer::singleShot(0, this, &frmBusyDialog::driveRun);
}

void frmBusyDialog::driveRun()
{
    if (!m_run || m_runEnded || m_paused || m_driving || !isVisible())
        return;
    m_driving = true;
    QElapsedTimer slice;
    slice.start();
    bool more = true;
    do {
        more = m_run->step();
    } while (more && !m_paused && !m_done && slice.elapsed() < kSliceMs);
    m_driving = false;
    showLatest();
    if (!more) {
        endRun();
        accept();
        return;
    }
    scheduleRun();
}

void frmBusyDialog::showLatest()
{
    m_prgBar->setValue(int(qMin<qsizetype>(m_latest.done, INT_MAX)));
    if (m_latest.file != m_shown.file)
        showFileLine(m_lblFile, m_latest.file);
    if (m_latest.newPath != m_shown.newPath)
        showFileLine(m_lblFile2, m_latest.newPath);
    m_shown = m_latest;
}

void frmBusyDialog::endRun()
{
    if (m_runEnded || !m_run)
        return;
    m_runEnded = true;
    m_run->finish();
    m_done = true;
}

void frmBusyDialog::showExOpen()
{
    prepare(Opening);
    setWindowModality(Qt::ApplicationModal);
    show();
}

void frmBusyDialog::finishOpening()
{
    m_done = true;
    hide();
}

void frmBusyDialog::setCaptionDirect(const QString& text)
{
    showFileLine(m_lblFile, text);
}

void frmBusyDialog::showFileLine(QLabel* label, const QString& text)
{
    label->setText(ShortenPathToWidth(text, label->fontMetrics(), kLineWidth));
    label->setToolTip(text);
}

void frmBusyDialog::cmdPause_Click()
{
    m_paused = !m_paused;
    m_cmdPause->setText(m_paused ? tr("Resume") : tr("Pause"));
    if (m_run)
        m_run->setPaused(m_paused);
    if (!m_paused)
        scheduleRun();
}

void frmBusyDialog::reject()
{
    if (!m_done) {
        // The run holds while the question is open: no slice is started
        // until it is answered.
        const bool wasPaused = m_paused;
        m_paused = true;
        const bool abort = m_prompter.askYesNo(this, tr("Abort process"), tr("Do you want to abort the process?"));
        m_paused = wasPaused;
        if (!abort) {
            if (!m_paused)
                scheduleRun();
            return;
        }
        m_done = true;
        m_paused = false;
        if (m_run) {
            m_run->setPaused(false);
            m_run->requestStop();
        }
    }
    QDialog::reject();
}
