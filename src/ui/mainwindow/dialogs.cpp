// The dialogs the main window opens: settings, substitutions, the pattern
// managers and "+" editors, the MPEG info and the export.
#include "ui/mainwindow/frmmain.h"

#include "core/filelist/clscollection.h"
#include "core/settings/readsetting.h"
#include "ui/export/frmexporttxt.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/info/frmmpeginfo.h"
#include "ui/panels/patternrow.h"
#include "ui/panels/renamepanel.h"
#include "ui/panels/tagpanel.h"
#include "ui/patterns/frmpatternseditor.h"
#include "ui/patterns/frmpatternsmanager.h"
#include "ui/patterns/patterndialogcontext.h"
#include "ui/settings/frmsettings.h"
#include "ui/substitutions/frmsubstitutions.h"

PatternDialogContext frmMain::patternContext()
{
    PatternDialogContext context(m_ini, m_programFolder, m_collection);
    context.selectedKeys = m_list->getSelectedItemsID();
    context.manualValues = [this] { return m_tag->FillDefaultTagsArray(); };
    context.prompter = &m_prompter;
    context.openSettings = [this](QWidget* parent, int page) {
        frmSettings dialog(m_ini, m_prompter, parent);
        dialog.showSpec(page == SettingsPage::Tagging ? QStringLiteral("TAGGING") : QStringLiteral("RENAME"));
    };
    context.openSubstitutions = [this](QWidget* parent, bool rename) {
        if (rename) {
            frmSubstitutionsRename dialog(m_ini, m_prompter, parent);
            dialog.exec();
        } else {
            frmSubstitutionsTagging dialog(m_ini, m_prompter, parent);
            dialog.exec();
        }
    };
    context.refreshPatterns = [this] { RefreshPatterns(); };
    return context;
}

void frmMain::showSettings()
{
    guarded("mnuSettings_Click", [this] {
        frmSettings dialog(m_ini, m_prompter, this);
        dialog.showSpec(QString());
        // Case, substitution and number settings change what the panels show.
        RefreshSelectionPanels(m_mode);
    });
}

void frmMain::showSubstitutions(bool rename)
{
    guarded(rename ? "mnuRenameSubstitutions_Click" : "mnuTagSubstitutions_Click", [this, rename] {
        if (rename) {
            frmSubstitutionsRename dialog(m_ini, m_prompter, this);
            dialog.exec();
        } else {
            frmSubstitutionsTagging dialog(m_ini, m_prompter, this);
            dialog.exec();
        }
        RefreshSelectionPanels(m_mode);
    });
}

void frmMain::showTaggingPatterns(int position)
{
    guarded("cmdTPOptions_Click", [this, position] {
        // The manager's close reloads the combos from the store: a pattern
        // typed but never chosen would be lost on Cancel without this.
        WriteSetting(m_ini, Settings::Tagging::SelectedPattern, m_tag->taggingPattern());
        frmPatternsTagging dialog(patternContext(), this);
        dialog.showEx(position);
        RefreshSelectionPanels(m_mode);
    });
}

void frmMain::showRenamePatterns(const QString& pattern)
{
    guarded("cmdRenamePattern_Click", [this, &pattern] {
        WriteSetting(m_ini, Settings::Rename::SelectedPattern, pattern);
        frmPatternsRename dialog(patternContext(), this);
        dialog.showEx(pattern);
        RefreshSelectionPanels(m_mode);
    });
}

void frmMain::addPattern(bool rename)
{
    guarded(rename ? "cmdRenamePatternAdd_Click" : "cmdTaggingPatternAdd_Click", [this, rename] {
        PatternRow& row = rename ? m_rename->renamePatternRow() : m_tag->taggingPatternRow();
        const PatternKind kind = rename ? PatternKind::Rename : PatternKind::Tagging;
        // The panels have no message for a list that could not be written:
        // the reload below shows what the file holds.
        row.addPattern(
            [this, kind](const QString& pattern) {
                PatternEditorDialog editor(kind, patternContext(), this);
                return editor.showAdd(this, currentKey(), pattern);
            },
            m_programFolder);
        RefreshPatterns();
    });
}

void frmMain::showMpegInfo(const QString& key)
{
    guarded("mnuMP3Menu_Click", [this, &key] {
        if (clsID3* tag = m_collection.item(key)) {
            frmMPEGInfo dialog(*tag, this);
            dialog.showEx();
        }
    });
}

void frmMain::showExport()
{
    guarded("mnuFileSubExportSub_Click", [this] {
        clsCollection& collection = m_collection;
        frmExportTXT dialog(collection, m_list->getSelectedItemsID(), collection.Keys(), m_ini, m_programFolder,
                            m_prompter, this);
        // The editor sits above the export dialog, which is modal itself.
        dialog.setPatternEditor([this, &dialog](const QString& pattern) {
            frmPatternsTaggingAdd editor(patternContext(), &dialog);
            return editor.showAdd(&dialog, QString(), pattern);
        });
        connect(&dialog, &frmExportTXT::patternListChanged, this, &frmMain::RefreshPatterns);
        dialog.showEx();
    });
}
