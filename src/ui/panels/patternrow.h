#pragma once

#include "core/errors/fileerror.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class clsINI;
class QAbstractButton;
class QComboBox;
class QLabel;

/// The three places where a stored pattern is chosen. Each has its own
/// control names, its own chosen-pattern setting and its own description;
/// the export dialog's row is the tighter one of a small dialog.
enum class PatternPlace { TagPanel, RenamePanel, ExportDialog };

/// One pattern row: the editable combo of the stored patterns, the "+"
/// button at its right ("Add Current Pattern To List", enabled only while
/// the text is no entry of the list, ignoring letter case) and the line
/// under them that describes the pattern, cut to its width with the whole
/// description in its tool tip.
class PatternRow : public QWidget {
    Q_OBJECT
public:
    /// Opens the pattern editor in add mode with the row's text; returns the
    /// pattern the user confirmed, or "" when the editor was closed otherwise.
    using PatternEditor = std::function<QString(const QString& pattern)>;

    /// The chosen pattern of `place` is stored in `ini`.
    PatternRow(PatternPlace place, clsINI& ini, QWidget* parent = nullptr);
    ~PatternRow() override;

    /// Fills the list with `patterns` and shows `chosen` as the text; the
    /// first entry stays the list's current one. Then as `patternEdited`.
    void setPatterns(const QStringList& patterns, const QString& chosen);
    /// Fills the list with `patterns` and chooses `chosen`: its entry when
    /// the list holds it (letter case counts), otherwise the text with no
    /// entry current; an empty `chosen` chooses the first entry.
    void choosePattern(const QStringList& patterns, const QString& chosen);

    /// The text of the combo: the pattern in use.
    QString pattern() const;
    /// The entries of the list, in order.
    QStringList patterns() const;
    /// The position (from 1) of the entry the text stands for, ignoring
    /// letter case; 0 when the text is no entry.
    int patternPosition() const;

    /// Enables or disables the combo alone; "+" and the description stay.
    void setComboEnabled(bool enabled);
    /// Describes the current text again, cut to the line's width.
    void updateDescription();
    /// Stores the text as the place's chosen pattern.
    void rememberPattern();

    /// The "+" command: opens `editor` (none adds nothing) with the text; a
    /// confirmed pattern is appended to the list, which (without empty
    /// entries) replaces patterns.dat in `programFolder`; the text, which
    /// the editor leaves as it was, is stored as the chosen pattern either
    /// way. Returns why patterns.dat could not be written, if it could not.
    FileError addPattern(const PatternEditor& editor, const QString& programFolder);

    QComboBox* combo() const { return m_combo; }
    QAbstractButton* addButton() const { return m_add; }
    QLabel* descriptionLabel() const { return m_description; }

Q_SIGNALS:
    /// The text changed (typed, picked or set); "+" and the description
    /// already follow it.
    void patternEdited(const QString& pattern);
    /// An entry was picked from the list.
    void patternChosen(const QString& pattern);
    /// "+" was clicked.
    void addRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCombo(bool inDialog);
    void buildAddButton(bool inDialog);
    void buildDescription(bool inDialog);
    void fill(const QStringList& patterns);
    void followText();

    PatternPlace m_place;
    clsINI& m_ini;
    QComboBox* m_combo = nullptr;
    QAbstractButton* m_add = nullptr;
    QLabel* m_description = nullptr;
};
