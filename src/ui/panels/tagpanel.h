#pragma once

#include "core/patterns/tagonefile.h"
#include "core/tags/coverart.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>

struct SettingKey;
class clsCollection;
class clsINI;
class CoverBox;
class DropDownCombo;
struct TagComboContent;
class Prompter;
class QCheckBox;
class QComboBox;
class QFrame;
class PatternRow;
class QLabel;
class QPushButton;

/// The page of the "Tag Mode" tab (`pcbTag`): seven value combos and the
/// cover box filled from the selection, the check boxes of tag mode (each stored the moment it is
/// clicked), the tagging pattern with its description line, and "Go".
///
/// The panel writes no MP3 file: the tag run reads it through
/// `FillDefaultTagsArray` and the stored settings.
class TagPanel : public QWidget {
    Q_OBJECT
public:
    /// Selections above this many rows are filled behind the "...Loading..."
    /// overlay with the window disabled.
    static constexpr int kLoadingThreshold = 75;

    /// Reads tag objects from `collection` and stores its check boxes in
    /// `ini`; the boxes start as the store says. The cover box asks for
    /// files through `prompter`.
    TagPanel(clsINI& ini, clsCollection& collection, Prompter& prompter, QWidget* parent = nullptr);
    ~TagPanel() override;

    /// Sets the three check boxes from their keys.
    void LoadSettings();
    /// Fills the tagging pattern combo with the stored list and shows
    /// `selected` in its edit box.
    void setPatterns(const QStringList& patterns, const QString& selected);
    /// The text of the tagging pattern combo.
    QString taggingPattern() const;
    /// The tagging pattern's row: its combo, "+" and description line.
    PatternRow& taggingPatternRow() { return *m_taggingPattern; }

    /// The tag-mode part of the main window's selection refresh: no key
    /// empties the seven combos and the cover box and disables "Go";
    /// otherwise "Go" is enabled and the combos are filled from the keys'
    /// tag objects, behind the overlay when there are more than
    /// `kLoadingThreshold` keys, and the cover box from their files.
    void RefreshSelection(const QStringList& selectedKeys);
    /// Refills combo `index` from the tag objects of `keys`.
    void FillTagCombo(int index, const QStringList& keys);
    /// The texts of the seven combos, Artist to Genre.
    ManualValues FillDefaultTagsArray() const;
    /// The cover change "Go" writes (keep each file's own unless the user
    /// set or removed one for this selection).
    CoverChange pendingCover() const;
    CoverBox& coverBox() { return *m_cover; }

    /// The pattern's description in the line below the combo, fitted to it.
    void UpdateTagPatternPreview();
    /// Enables the combos and the pattern controls by the check boxes.
    void UpdateOptionStates();

    /// "Go" does nothing while this says the list's cell editor is open.
    void setCellEditorOpenQuery(std::function<bool()> isOpen) { m_cellEditorOpen = std::move(isOpen); }

Q_SIGNALS:
    /// "Go" was clicked with the cell editor closed: start the tag run.
    void goRequested();
    /// "+": add this pattern to the stored list (through
    /// `taggingPatternRow().addPattern`).
    void addPatternRequested(const QString& pattern);
    /// "Pattern &Options": the 1-based position of the chosen pattern in the
    /// list, ignoring letter case; 0 when the text is no entry.
    void patternOptionsRequested(int position);
    /// The "...Loading..." overlay is shown (true) or hidden again (false).
    void loadingOverlayChanged(bool shown);

private:
    void buildValueRows(class QGridLayout* grid);
    void buildPatternRows(class QVBoxLayout* column);
    void buildOverlay();
    void connectSignals();
    void fillCombos(const QStringList& keys);
    void showComboContent(int index, const TagComboContent& content);
    QStringList pathsOf(const QStringList& keys) const;
    void clearCombos();
    void showOverlay(bool shown);
    void goClicked();

    clsINI& m_ini;
    clsCollection& m_collection;
    std::function<bool()> m_cellEditorOpen;

    QCheckBox* m_chkManualEdit = nullptr;
    std::array<QLabel*, kListedFieldCount> m_lblTags{};
    std::array<DropDownCombo*, kListedFieldCount> m_cboTags{};
    QLabel* m_lblCover = nullptr;
    CoverBox* m_cover = nullptr;
    QCheckBox* m_chkTaggingPattern = nullptr;
    PatternRow* m_taggingPattern = nullptr;
    QPushButton* m_cmdTPOptions = nullptr;
    QCheckBox* m_chkClearTags = nullptr;
    QPushButton* m_cmdSApply = nullptr;
    // Each check box with the key it is stored under.
    std::array<std::pair<QCheckBox*, const SettingKey*>, 3> m_checkBoxKeys{};
    QFrame* m_pctLoading = nullptr;
    QLabel* m_lblLoading = nullptr;
};
