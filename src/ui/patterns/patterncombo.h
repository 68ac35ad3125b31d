#pragma once

#include "ui/patterns/frmpatternseditor.h"

#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QComboBox;
class QWidget;
class clsINI;
struct SettingKey;

/// Fills a pattern combo with `patterns` in order and sets its text to
/// `chosen`: the matching entry when there is one (letter case counts),
/// otherwise the text with no entry selected. The combo's signals are
/// blocked meanwhile; update its "+" button afterwards.
void FillPatternCombo(QComboBox& combo, const QStringList& patterns, const QString& chosen);

/// Reads patterns.dat of the program folder (creating it empty when it is
/// missing) into both main pattern combos and sets them to their chosen
/// patterns ("TAGGING"/"selected_pattern", "RENAME"/"selected_pattern").
/// Returns the list read, the in-memory pattern list.
QStringList RefreshPatterns(QComboBox& cboTaggingPattern, QComboBox& cboRenamePattern, clsINI& ini,
                            const QString& programFolder);

/// The entries of a combo's list, in order.
QStringList ComboEntries(const QComboBox& combo);

/// Whether the "+" of a combo is enabled: its text differs from every entry,
/// ignoring letter case.
bool PatternAddEnabled(const QComboBox& combo);

/// Keeps `addButton` enabled exactly while `PatternAddEnabled(combo)`, now
/// and whenever the combo's text or list changes.
void ConnectPatternAddButton(QComboBox& combo, QAbstractButton& addButton);

/// What "+" does once its editor has returned `added` ("" for nothing):
/// appends a non-empty text to the combo's list and writes the list (without
/// empty entries) to patterns.dat; then stores `chosenText` under
/// `chosenKey`. Returns false when patterns.dat could not be written.
bool StoreAddedPattern(QComboBox& combo, const QString& added, const QString& chosenText,
                       clsINI& ini, const QString& programFolder, const SettingKey& chosenKey);

/// The whole "+" command of the tag panel, the rename panel or the export
/// dialog: opens the editor of `kind` in add mode over `owner`, with
/// `previewKey` ("" for none) and the combo's text; stores a confirmed
/// pattern and the chosen pattern (`StoreAddedPattern`); calls
/// `refreshPatterns` (the main window's `RefreshPatterns`). Returns the
/// text added, or "" when nothing was added.
QString AddPatternFromCombo(QWidget* owner, QComboBox& combo, PatternKind kind, const QString& previewKey,
                            const SettingKey& chosenKey, const PatternDialogContext& context,
                            const std::function<void()>& refreshPatterns);

/// The position (from 1) of the combo's entry that its text stands for, or
/// 0 when the text is not the selected entry: what the tagging manager's
/// `showEx` takes. An editable combo keeps its index while the user types,
/// so the text is compared too.
int SelectedPatternPosition(const QComboBox& combo);
