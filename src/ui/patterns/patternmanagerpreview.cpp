/*
 * Fills the preview list lvwPreview of the pattern manager dialog with up to kMaxPreviewFiles of
 * the selected files and shows what the current pattern would do to them. buildPreview sets the
 * columns for the dialog kind and adds one row per file, keeping the file's collection key in
 * column 0's UserRole. refreshPreview then fills the row texts, either by tagging a copy of each
 * tag object or by working out its rename target. Column keys stored in the header item's UserRole
 * tie each column to the text that FileListCellText produces.
 */
#include "ui/patterns/frmpatternsmanager.h"
#include "ui/widgets/linklabel.h"

#include "ui/patterns/patternwidgets.h"

#include "core/filelist/clscollection.h"
#include "core/patterns/patternlanguage.h"
#include "core/patterns/renameonefile.h"
#include "core/patterns/renamesettings.h"
#include "core/patterns/taggingsettings.h"
#include "core/tags/clsid3.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeWidget>

// Keeps the selection order, skips keys the collection no longer has, and stops once
// kMaxPreviewFiles keys are taken.
QStringList PatternManagerDialog::previewKeys() const
{
    QStringList keys;
    for (const QString& key : m_context.selectedKeys) {
        if (keys.size() == kMaxPreviewFiles)
            break;
        if (m_context.collection.item(key))
            keys.append(key);
    }
    return keys;
}

void PatternManagerDialog::buildTaggingPreviewColumns()
{
    // With no configured columns, the default file list columns are used.
    const QList<PreviewColumn> columns =
        m_context.columns.isEmpty() ? DefaultFileListColumns() : m_context.columns;
    QStringList captions;
    for (const PreviewColumn& column : columns)
        captions.append(column.caption);
    lvwPreview->setHeaderLabels(captions);
    QHeaderView* header = lvwPreview->header();
    for (int i = 0; i < columns.size(); ++i) {
        lvwPreview->setColumnWidth(i, columns[i].width);
        lvwPreview->headerItem()->setData(i, Qt::UserRole, columns[i].key);
    }
    for (int i = 0; i < columns.size(); ++i) {
        // Positions are clamped to the valid range; with 5 columns, a stored position of 9 becomes
        // 4.
        const int position = qBound(0, columns[i].position, int(columns.size()) - 1);
        header->moveSection(header->visualIndex(i), position);
    }
}

void PatternManagerDialog::buildPreview()
{
    lvwPreview->clear();
    const QStringList keys = previewKeys();
    if (m_kind == PatternKind::Tagging) {
        buildTaggingPreviewColumns();
    } else {
        lvwPreview->setHeaderLabels({tr("Move/Rename"), tr("To")});
        // Two equal columns of half the list width less 25 px each; a list 600 px wide gives 275
        // px per column.
        const int half = lvwPreview->width() / 2 - 25;
        lvwPreview->setColumnWidth(0, half);
        lvwPreview->setColumnWidth(1, half);
        lvwPreview->headerItem()->setData(0, Qt::UserRole, QStringLiteral("COL_FROM"));
        lvwPreview->headerItem()->setData(1, Qt::UserRole, QStringLiteral("COL_TO"));
    }
    // Without files, the headers are set but no rows are added, and lblShowPreview is hidden.
    if (keys.isEmpty()) {
        lblShowPreview->hide();
        return;
    }
    const QFileIconProvider icons;
    // The file name column is found by its key, and only in tagging mode; -1 means no icons are
    // set.
    const int fileNameColumn = m_kind == PatternKind::Tagging ? [this] {
        for (int i = 0; i < lvwPreview->columnCount(); ++i) {
            if (lvwPreview->headerItem()->data(i, Qt::UserRole).toString() == u"COL_FILENAME")
                return i;
        }
        return -1;
    }() : -1;
    for (const QString& key : keys) {
        auto* item = new QTreeWidgetItem(lvwPreview);
        item->setData(0, Qt::UserRole, key);
        if (fileNameColumn >= 0)
            item->setIcon(fileNameColumn, icons.icon(QFileInfo(m_context.collection.item(key)->Filename())));
    }
    refreshPreview();
}

void PatternManagerDialog::refreshPreview()
{
    if (lvwPreview->topLevelItemCount() == 0)
        return;
    // Painting is held off while every row is refilled, so the list repaints once at the end.
    lvwPreview->setUpdatesEnabled(false);
    if (m_kind == PatternKind::Tagging)
        refreshTaggingPreview();
    else
        refreshRenamePreview();
    lvwPreview->setUpdatesEnabled(true);
}

void PatternManagerDialog::refreshTaggingPreview()
{
    // With no pattern row selected, default settings and manual values are kept and the copy is
    // shown unchanged, that is, with its current values.
    const bool patternChosen = selectedRow() >= 0;
    const QString pattern = currentPattern();
    // One snapshot of the settings and manual values for the whole refresh.
    const TaggingSettings settings = patternChosen ? TaggingSettings::read(m_context.ini) : TaggingSettings{};
    const ManualValues manual = patternChosen ? m_context.currentManualValues() : ManualValues{};
    for (int row = 0; row < lvwPreview->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lvwPreview->topLevelItem(row);
        const QString key = item->data(0, Qt::UserRole).toString();
        const clsID3* tag = m_context.collection.item(key);
        // A key gone from the collection leaves its row's text as it was.
        if (!tag)
            continue;
        // The preview works on a copy: the list's tag object keeps the file's values.
        clsID3 preview = *tag;
        if (patternChosen)
            TagOneFile(preview, manual, pattern, TagOneFileSwitches::preview(), settings);
        for (int column = 0; column < lvwPreview->columnCount(); ++column) {
            const QString columnKey = lvwPreview->headerItem()->data(column, Qt::UserRole).toString();
            // Every column's text is read back from the tagged copy through the column key.
            item->setText(column, FileListCellText(preview, columnKey));
        }
    }
}

void PatternManagerDialog::refreshRenamePreview()
{
    const QString pattern = currentPattern();
    const RenameSettings settings = RenameSettings::read(m_context.ini);
    QString resultLine;
    for (int row = 0; row < lvwPreview->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lvwPreview->topLevelItem(row);
        clsID3* tag = m_context.collection.item(item->data(0, Qt::UserRole).toString());
        if (!tag)
            continue;
        // resultLine is passed to each RenameOneFile call and not read afterwards.
        const QString to = RenameOneFile(*tag, pattern, true, settings, resultLine);
        // Both paths are cut by PathTail relative to the pattern before they are shown.
        item->setText(0, PathTail(tag->Filename(), pattern));
        item->setText(1, PathTail(to, pattern));
    }
}
