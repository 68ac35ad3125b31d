/*
 * Builds the rename panel (pattern row, move-folder and delete-folders options, preview box and
 * Go) and keeps its settings in the ini. The owner supplies the selection through
 * setSelectionSource. UpdateRenamePreview shows the rename of the current or first selected file
 * and enables Go only while something is selected, while pattern edits refresh only the preview
 * text. Check boxes write their setting on every state change, and LoadSettings restores them with
 * signals blocked, so a restore writes nothing back. The preview caption is kept in
 * m_previewCaption so the event filter can cut it again when the label is resized.
 */
#include "ui/panels/renamepanel.h"

#include "core/filelist/clscollection.h"
#include "core/patterns/renameonefile.h"
#include "core/patterns/renamesettings.h"
#include "core/settings/programfolder.h"
#include "core/settings/readsetting.h"
#include "ui/panels/fittext.h"
#include "ui/panels/patternrow.h"
#include "ui/dialogs/prompter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Only '/' counts as a separator; with none, lastIndexOf gives -1 and the whole path is returned:
// "a/b.mp3" gives "b.mp3", and "b.mp3" stays as it is.
QString FileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}
} // namespace

// Free functions with the "RenamePanel" context, so the preview frame, UpdateRenamePreview and the
// event filter all share one translated text.
QString NoPreviewText()
{
    return QCoreApplication::translate("RenamePanel", "<select a file for preview>");
}

QString NoPreviewCaption()
{
    return QCoreApplication::translate("RenamePanel", "Preview: none");
}

RenamePanel::RenamePanel(clsINI& ini, clsCollection& collection, Prompter& prompter, QString programFolder,
                         QWidget* parent)
    : QWidget(parent), m_ini(ini), m_collection(collection), m_prompter(prompter),
      m_programFolder(std::move(programFolder))
{
    setObjectName(QStringLiteral("pcbRename"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    buildPatternRows(column);
    column->addSpacing(12);
    buildFolderRows(column);
    column->addSpacing(6);
    buildPreviewFrame(column);
    column->addSpacing(6);

    m_chkDeleteFolders = new QCheckBox(tr("&Delete Empty Folders Left Behind"), this);
    m_chkDeleteFolders->setObjectName(QStringLiteral("chkDeleteFolders"));
    column->addWidget(m_chkDeleteFolders);
    column->addStretch(1);

    // Disabled until UpdateRenamePreview finds a selection.
    m_cmdRApply = new QPushButton(tr("Go"), this);
    m_cmdRApply->setObjectName(QStringLiteral("cmdRApply"));
    // The design's size, or what the caption needs in a larger font.
    SetSqueezableMinimum(*m_cmdRApply, QSize(73, 25));
    m_cmdRApply->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdRApply);
    column->addLayout(buttons);

    // Filled only after buildFolderRows and the lines above have created both boxes, since it
    // stores their pointers for LoadSettings.
    m_checkBoxKeys = {{{m_chkMoveFolder, &Settings::Rename::MoveFolders},
                       {m_chkDeleteFolders, &Settings::Rename::DeleteEmptyFoldersInPanel}}};
    // Connected before LoadSettings, which blocks each box's signals itself, so loading writes no
    // setting back.
    connectSignals();
    LoadSettings();
}

RenamePanel::~RenamePanel()
{
    // Closing a window with the focus in the pattern combo can still report
    // a pick from it; this panel and its preview are gone by then.
    m_renamePattern->disconnect(this);
}

void RenamePanel::buildPatternRows(QVBoxLayout* column)
{
    m_lblRename = new QLabel(tr("&Rename Pattern:"), this);
    m_lblRename->setObjectName(QStringLiteral("lblRename_0"));
    column->addWidget(m_lblRename);

    m_renamePattern = new PatternRow(PatternPlace::RenamePanel, m_ini, this);
    // The label's mnemonic focuses the combo inside the row.
    m_lblRename->setBuddy(m_renamePattern->combo());
    column->addWidget(m_renamePattern);

    m_cmdRenamePattern = new QPushButton(tr("Pattern &Options"), this);
    m_cmdRenamePattern->setObjectName(QStringLiteral("cmdRenamePattern"));
    // The design's size, or what the caption needs in a larger font.
    SetSqueezableMinimum(*m_cmdRenamePattern, QSize(97, 21));
    auto* optionsRow = new QHBoxLayout;
    optionsRow->addWidget(m_cmdRenamePattern);
    optionsRow->addStretch(1);
    column->addLayout(optionsRow);
}

void RenamePanel::buildFolderRows(QVBoxLayout* column)
{
    m_chkMoveFolder = new QCheckBox(tr("&Move Renamed Files To Folder:"), this);
    m_chkMoveFolder->setObjectName(QStringLiteral("chkMoveFolder"));
    column->addWidget(m_chkMoveFolder);

    m_txtMoveFolder = new QLineEdit(this);
    m_txtMoveFolder->setObjectName(QStringLiteral("txtMoveFolder"));
    // Read-only: the folder changes only through the browse button, which also stores it.
    m_txtMoveFolder->setReadOnly(true);
    m_txtMoveFolder->setMinimumHeight(SqueezedHeight(*m_txtMoveFolder));
    m_txtMoveFolder->setAccessibleName(tr("Move Renamed Files To Folder"));
    m_cmdRBrowse = new QPushButton(QStringLiteral("..."), this);
    m_cmdRBrowse->setObjectName(QStringLiteral("cmdRBrowse"));
    m_cmdRBrowse->setAccessibleName(tr("Move Renamed Files To Folder"));
    m_cmdRBrowse->setFixedSize(33, m_txtMoveFolder->sizeHint().height());
    auto* row = new QHBoxLayout;
    row->addWidget(m_txtMoveFolder, 1);
    row->addSpacing(2);
    row->addWidget(m_cmdRBrowse);
    column->addLayout(row);
}

void RenamePanel::buildPreviewFrame(QVBoxLayout* column)
{
    m_fraPreview = new QGroupBox(this);
    m_fraPreview->setObjectName(QStringLiteral("fraPreview"));
    auto* frame = new QVBoxLayout(m_fraPreview);
    frame->setContentsMargins(8, 8, 8, 8);

    m_lblPreview = new QLabel(NoPreviewCaption(), m_fraPreview);
    m_lblPreview->setObjectName(QStringLiteral("lblPreview"));
    // Ignored width, so a long file name in the caption never widens the panel; it is cut to fit
    // instead, and the filter cuts it again on resize.
    m_lblPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_lblPreview->installEventFilter(this);
    frame->addWidget(m_lblPreview);

    m_txtPreview = new QPlainTextEdit(m_fraPreview);
    m_txtPreview->setObjectName(QStringLiteral("txtPreview"));
    m_txtPreview->setReadOnly(true);
    m_txtPreview->setFrameShape(QFrame::NoFrame);
    m_txtPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtPreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long paths break anywhere rather than scroll sideways.
    m_txtPreview->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_txtPreview->setBackgroundRole(QPalette::Button);
    m_txtPreview->viewport()->setBackgroundRole(QPalette::Button);
    // Three lines and more, also in a larger font.
    m_txtPreview->setFixedHeight(qMax(73, 3 * m_txtPreview->fontMetrics().lineSpacing() + 12));
    m_txtPreview->setPlainText(NoPreviewText());
    // The caption names the box for screen readers.
    m_lblPreview->setBuddy(m_txtPreview);
    frame->addWidget(m_txtPreview);
    column->addWidget(m_fraPreview);
}

void RenamePanel::connectSignals()
{
    // The state, not the click: keyboard, accessibility tools and scripts
    // change a box without one.
    connect(m_chkMoveFolder, &QCheckBox::toggled, this, [this](bool checked) {
        WriteFlag(m_ini, Settings::Rename::MoveFolders, checked);
        UpdateOptionStates();
        // The previewed path depends on the move folder.
        UpdateRenamePreview();
    });
    // The delete option does not change the previewed path, so no preview update runs here.
    connect(m_chkDeleteFolders, &QCheckBox::toggled, this, [this](bool checked) {
        WriteFlag(m_ini, Settings::Rename::DeleteEmptyFoldersInPanel, checked);
        UpdateOptionStates();
    });
    // Edits refresh only the preview text; Go and the placeholders follow the selection through
    // UpdateRenamePreview.
    connect(m_renamePattern, &PatternRow::patternEdited, this, &RenamePanel::patternEdited);
    connect(m_renamePattern, &PatternRow::patternChosen, this, [this] {
        // A pick stores the pattern as the place's chosen one at once and runs the full preview
        // update.
        m_renamePattern->rememberPattern();
        UpdateRenamePreview();
    });
    connect(m_renamePattern, &PatternRow::addRequested, this,
            [this] { Q_EMIT addPatternRequested(renamePattern()); });
    connect(m_cmdRenamePattern, &QPushButton::clicked, this,
            [this] { Q_EMIT patternOptionsRequested(renamePattern()); });
    connect(m_cmdRBrowse, &QPushButton::clicked, this, &RenamePanel::browseClicked);
    connect(m_cmdRApply, &QPushButton::clicked, this, &RenamePanel::goRequested);
}

// An empty selectedKeys counts as no selection; an empty currentKey makes the preview fall back to
// the first selected key.
void RenamePanel::setSelectionSource(std::function<QStringList()> selectedKeys, std::function<QString()> currentKey)
{
    m_selectedKeys = std::move(selectedKeys);
    m_currentKey = std::move(currentKey);
}

void RenamePanel::LoadSettings()
{
    // Restoring a box is no change by the user: nothing is stored again.
    for (const auto& [box, key] : m_checkBoxKeys) {
        const QSignalBlocker quiet(box);
        box->setChecked(ReadFlag(m_ini, *key));
    }
    // The folder is only read into the box; no preview update follows here.
    showMoveFolder(ReadSetting(m_ini, Settings::Rename::MoveFolder));
    // Called directly because the blocked toggled signals did not run it.
    UpdateOptionStates();
}

void RenamePanel::showMoveFolder(const QString& folder)
{
    // A long folder scrolls in its box; the tool tip shows it whole.
    m_txtMoveFolder->setText(folder);
    m_txtMoveFolder->setToolTip(folder);
}

void RenamePanel::UpdateOptionStates()
{
    const bool move = m_chkMoveFolder->isChecked();
    m_txtMoveFolder->setEnabled(move);
    m_cmdRBrowse->setEnabled(move);
}

void RenamePanel::setPatterns(const QStringList& patterns, const QString& selected)
{
    m_renamePattern->setPatterns(patterns, selected);
}

QString RenamePanel::renamePattern() const
{
    return m_renamePattern->pattern();
}

QString RenamePanel::previewedKey(const QStringList& selected) const
{
    // The current key wins only while the collection still holds an item for it; otherwise the
    // first selected key is used, or an empty key when nothing is selected.
    const QString current = m_currentKey ? m_currentKey() : QString();
    if (!current.isEmpty() && m_collection.item(current))
        return current;
    return selected.isEmpty() ? QString() : selected.first();
}

void RenamePanel::UpdateRenamePreview()
{
    const QStringList selected = m_selectedKeys ? m_selectedKeys() : QStringList();
    if (selected.isEmpty()) {
        m_cmdRApply->setEnabled(false);
        // Stored so the event filter cuts this caption again on resize, not an earlier file's.
        m_previewCaption = NoPreviewCaption();
        ShowFittedText(*m_lblPreview, m_previewCaption);
        m_txtPreview->setPlainText(NoPreviewText());
        return;
    }
    m_cmdRApply->setEnabled(true);
    showPreviewOf(previewedKey(selected));
}

void RenamePanel::showPreviewOf(const QString& key)
{
    clsID3* tag = m_collection.item(key);
    // A key with no item leaves the caption and the preview text as they were.
    if (!tag)
        return;
    m_previewCaption = tr("Preview: %1").arg(FileNameOf(tag->Filename()));
    ShowFittedText(*m_lblPreview, m_previewCaption);
    // Read for every preview, so changed options and a new move folder show in the next one.
    const RenameSettings settings = RenameSettings::read(m_ini);
    // Receives a line from RenameOneFile that the preview does not use.
    QString unusedLine;
    m_txtPreview->setPlainText(RenameOneFile(*tag, renamePattern(), true, settings, unusedLine));
}

void RenamePanel::patternEdited()
{
    const QStringList selected = m_selectedKeys ? m_selectedKeys() : QStringList();
    const QString key = previewedKey(selected);
    // With no key, nothing is shown and Go is left as it was.
    if (!key.isEmpty())
        showPreviewOf(key);
}

void RenamePanel::UpdateRenamePatternPreview()
{
    m_renamePattern->updateDescription();
}

void RenamePanel::browseClicked()
{
    const QString folder = m_prompter.chooseFolder(window(), tr("Move Renamed Files To Folder"),
                                                   DriveRootOf(m_programFolder));
    // An empty answer means no folder was chosen: the stored folder and the preview stay.
    if (folder.isEmpty())
        return;
    showMoveFolder(folder);
    // Stored only after a folder was chosen; the preview then follows the new path.
    WriteSetting(m_ini, Settings::Rename::MoveFolder, folder);
    UpdateRenamePreview();
}

bool RenamePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lblPreview && event->type() == QEvent::Resize)
        ShowFittedText(*m_lblPreview, m_previewCaption.isEmpty() ? NoPreviewCaption() : m_previewCaption);
    return QWidget::eventFilter(watched, event);
}
