/*
 * Connects the main window's pattern combos with patterns.dat and the pattern editor.
 * RefreshPatterns reads the file into both combos and restores each combo's chosen text;
 * ConnectPatternAddButton keeps "+" enabled only while the text is not in the list.
 * AddPatternFromCombo opens the editor, then StoreAddedPattern appends and writes the list before
 * the refresh callback reloads everything.
 */
#include "ui/patterns/patterncombo.h"

#include "core/patternstore/patternsfile.h"
#include "core/settings/readsetting.h"
#include "core/settings/settingkeys.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

void FillPatternCombo(QComboBox& combo, const QStringList& patterns, const QString& chosen)
{
    const QSignalBlocker blocker(&combo);
    combo.clear();
    combo.addItems(patterns);
    const int index = combo.findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText yields -1 when no entry matches, which clears the selection; an editable combo then
    // gets the chosen text back as free text.
    combo.setCurrentIndex(index);
    if (combo.isEditable() && combo.currentText() != chosen)
        combo.setEditText(chosen);
}

QStringList RefreshPatterns(QComboBox& cboTaggingPattern, QComboBox& cboRenamePattern, clsINI& ini,
                            const QString& programFolder)
{
    const QStringList patterns = ReadPatternList(PatternsFilePath(programFolder));
    FillPatternCombo(cboTaggingPattern, patterns, ReadSetting(ini, Settings::Tagging::SelectedPattern));
    FillPatternCombo(cboRenamePattern, patterns, ReadSetting(ini, Settings::Rename::SelectedPattern));
    return patterns;
}

QStringList ComboEntries(const QComboBox& combo)
{
    QStringList entries;
    entries.reserve(combo.count());
    for (int i = 0; i < combo.count(); ++i)
        entries.append(combo.itemText(i));
    return entries;
}

bool PatternAddEnabled(const QComboBox& combo)
{
    return !PatternListContains(ComboEntries(combo), combo.currentText());
}

void ConnectPatternAddButton(QComboBox& combo, QAbstractButton& addButton)
{
    const auto update = [&combo, &addButton] { addButton.setEnabled(PatternAddEnabled(combo)); };
    QObject::connect(&combo, &QComboBox::currentTextChanged, &addButton, update);
    QObject::connect(&combo, &QComboBox::editTextChanged, &addButton, update);
    // The model's signals still fire while the combo's own signals are blocked, so items added or
    // cleared under a QSignalBlocker still update the button.
    QObject::connect(combo.model(), &QAbstractItemModel::rowsInserted, &addButton, update);
    QObject::connect(combo.model(), &QAbstractItemModel::rowsRemoved, &addButton, update);
    QObject::connect(combo.model(), &QAbstractItemModel::modelReset, &addButton, update);
    update();
}

bool StoreAddedPattern(QComboBox& combo, const QString& added, const QString& chosenText,
                       clsINI& ini, const QString& programFolder, const SettingKey& chosenKey)
{
    bool written = true;
    if (!added.isEmpty()) {
        const QSignalBlocker blocker(&combo);
        combo.addItem(added);
        // Adding to an empty list would select the new entry: keep the text.
        if (combo.isEditable() && combo.currentText() != chosenText)
            combo.setEditText(chosenText);
        // The whole combo list is written, so the file follows the combo's current entries.
        written = WritePatternList(PatternsFilePath(programFolder), ComboEntries(combo)).ok();
    }
    // The chosen text is stored even when nothing was added, since the user may have typed it
    // before cancelling.
    WriteSetting(ini, chosenKey, chosenText);
    return written;
}

QString AddPatternFromCombo(QWidget* owner, QComboBox& combo, PatternKind kind, const QString& previewKey,
                            const SettingKey& chosenKey, const PatternDialogContext& context,
                            const std::function<void()>& refreshPatterns)
{
    const QString chosenText = combo.currentText();
    PatternEditorDialog editor(kind, context, owner);
    const QString added = editor.showAdd(owner, previewKey, chosenText);
    StoreAddedPattern(combo, added, chosenText, context.ini, context.programFolder, chosenKey);
    if (refreshPatterns)
        refreshPatterns();
    return added;
}

int SelectedPatternPosition(const QComboBox& combo)
{
    const int index = combo.currentIndex();
    // Index 2 with matching text gives position 3; text typed over an entry gives 0.
    return index >= 0 && combo.itemText(index) == combo.currentText() ? index + 1 : 0;
}
