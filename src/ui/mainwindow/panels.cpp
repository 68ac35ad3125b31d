// The two mode panels on the tabs, the selection refresh that feeds them,
// and the tag and rename runs their "Go" buttons start.
#include "ui/mainwindow/frmmain.h"

#include "core/patternstore/patternsfile.h"
#include "core/settings/readsetting.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/mainwindow/panelscroller.h"
#include "ui/dialogs/prompter.h"
#include "ui/export/frmcoverexport.h"
#include "ui/panels/coverbox.h"
#include "ui/panels/renamepanel.h"
#include "ui/panels/tagpanel.h"
#include "ui/runs/busydialogpresenter.h"
#include "ui/runs/runcontroller.h"

#include <QLayout>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>

void frmMain::buildPanels()
{
    clsCollection& collection = m_collection;
    m_tag = new TagPanel(m_ini, collection, m_prompter);
    m_pcbModes[0]->layout()->addWidget(new PanelScroller(m_tag, m_pcbModes[0]));
    m_rename = new RenamePanel(m_ini, collection, m_prompter, m_programFolder);
    m_pcbModes[1]->layout()->addWidget(new PanelScroller(m_rename, m_pcbModes[1]));

    QWidget* viewport = m_list->view()->viewport();
    m_tag->setCellEditorOpenQuery([viewport] {
        // The cell editor is the viewport's line edit; a closed one is
        // hidden until it is deleted.
        const auto editors = viewport->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        return std::any_of(editors.begin(), editors.end(), [](const QLineEdit* e) { return !e->isHidden(); });
    });
    m_rename->setSelectionSource([this] { return m_list->getSelectedItemsID(); }, [this] { return currentKey(); });
    buildRuns();
    connectPanels();
}

void frmMain::buildRuns()
{
    m_busy = std::make_unique<BusyDialogPresenter>(m_prompter, this);
    const RunEnvironment environment{m_ini, m_collection, m_prompter, *m_busy, m_programFolder, this};
    m_tagRun = std::make_unique<TagRunController>(
        environment, [this] { return m_tag->FillDefaultTagsArray(); }, [this] { return m_tag->pendingCover(); });
    m_renameRun = std::make_unique<RenameRunController>(environment);
    m_coverRun = std::make_unique<CoverExportRunController>(environment);
    const auto refreshRow = [this](const QString& key) { m_list->refreshItem(key); };
    m_tagRun->setRowRefresher(refreshRow);
    m_renameRun->setRowRefresher(refreshRow);
    buildUndo();
}

void frmMain::connectPanels()
{
    connect(m_tag, &TagPanel::goRequested, this, &frmMain::tagGo);
    connect(m_rename, &RenamePanel::goRequested, this, &frmMain::renameGo);
    connect(m_tag, &TagPanel::addPatternRequested, this, [this] { addPattern(false); });
    connect(m_rename, &RenamePanel::addPatternRequested, this, [this] { addPattern(true); });
    connect(m_tag, &TagPanel::patternOptionsRequested, this, &frmMain::showTaggingPatterns);
    connect(&m_tag->coverBox(), &CoverBox::exportCoversRequested, this, &frmMain::exportCovers);
    connect(m_rename, &RenamePanel::patternOptionsRequested, this, &frmMain::showRenamePatterns);
}

QString frmMain::currentKey() const
{
    const QModelIndex current = m_list->view()->currentIndex();
    return current.isValid() ? m_list->keyAt(current.row()) : QString();
}

void frmMain::tagGo()
{
    guarded("cmdSApply_Click", [this] {
        m_tag->coverBox().stopWorkingOut();
        m_tagRun->Go(m_list->getSelectedItemsID(), m_tag->taggingPattern());
        RefreshSelectionPanels(m_mode);
        updateUndoAction();
    });
}

void frmMain::renameGo()
{
    guarded("cmdRApply_Click", [this] {
        m_tag->coverBox().stopWorkingOut();
        m_renameRun->Go(m_list->getSelectedItemsID(), m_rename->renamePattern());
        RefreshSelectionPanels(m_mode);
        updateUndoAction();
    });
}

void frmMain::exportCovers()
{
    guarded("mnuExportCovers_Click", [this] {
        const QStringList selected = m_list->getSelectedItemsID();
        if (selected.isEmpty()) {
            m_prompter.inform(this, tr("Export Covers"), tr("Select the files whose covers are to be saved."),
                              QMessageBox::Information);
            return;
        }
        frmCoverExport dialog(int(selected.size()), m_coverPattern, m_replaceCovers, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        m_coverPattern = dialog.pattern();
        m_replaceCovers = dialog.replaceExisting();
        m_coverRun->setReplaceExisting(m_replaceCovers);
        m_coverRun->Go(selected, m_coverPattern);
    });
}

void frmMain::RefreshSelectionPanels(int mode)
{
    if (!m_tag || !m_rename)
        return;
    // Only the shown panel follows the selection; switching tabs refreshes
    // the other one.
    if (mode == 1)
        m_rename->UpdateRenamePreview();
    else
        m_tag->RefreshSelection(m_list->getSelectedItemsID());
    Q_EMIT selectionPanelsRefreshed(mode);
}

void frmMain::UpdateOptionStates()
{
    if (!m_tag || !m_rename)
        return;
    m_tag->UpdateOptionStates();
    m_rename->UpdateOptionStates();
}

void frmMain::RefreshPatterns()
{
    if (!m_tag || !m_rename)
        return;
    // A missing list is created empty; one that cannot be read shows as one
    // empty entry, as an empty one does.
    const QStringList patterns = ReadPatternList(PatternsFilePath(m_programFolder));
    m_tag->setPatterns(patterns, ReadSetting(m_ini, Settings::Tagging::SelectedPattern));
    m_rename->setPatterns(patterns, ReadSetting(m_ini, Settings::Rename::SelectedPattern));
}
