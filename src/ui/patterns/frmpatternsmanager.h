#pragma once

#include "ui/patterns/frmpatternseditor.h"
#include "ui/patterns/patterndialogcontext.h"

#include <QDialog>
#include <QStringList>

class LinkLabel;
class PatternBanner;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

/// The dialog that keeps the stored pattern list in order and chooses the
/// pattern of a panel, with a preview on the first 15 files selected in the
/// main list. Every change of the list is written to patterns.dat at once;
/// OK also stores the selected pattern as the panel's chosen pattern.
/// Closing, however it happens, stores whether the preview was shown, puts
/// the previewed tag objects back as they are on disk and calls the
/// context's `refreshPatterns`. `frmPatternsTagging` and `frmPatternsRename`
/// are its two kinds.
class PatternManagerDialog : public QDialog {
    Q_OBJECT
public:
    /// The preview covers at most this many selected files.
    static constexpr int kMaxPreviewFiles = 15;

    PatternManagerDialog(PatternKind kind, const PatternDialogContext& context, QWidget* owner = nullptr);

    /// Selects the pattern row at `row` (from 0; the first row when out of
    /// range and rows exist) and builds the preview: what `showEx` does
    /// before its modal loop.
    void prepare(int row);

    /// The row of `lvwFStrings` under x, y (viewport coordinates), or -1.
    int selectedItem(int x, int y) const;
    /// The selected pattern row, or -1.
    int selectedRow() const;
    /// The patterns of the rows, in order.
    QStringList patterns() const;
    PatternKind kind() const { return m_kind; }

    void done(int r) override;

    PatternBanner* pctHeader;
    QToolBar* tlbFSToolbar;
    QAction* actAdd;
    QAction* actRemove;
    QAction* actEdit;
    QAction* actMoveUp;
    QAction* actMoveDown;
    QMenu* mnuAdd;
    QMenu* mnuEdit;
    QTreeWidget* lvwFStrings;
    QLabel* lblFormattingString;
    LinkLabel* lblShowPreview;
    QTreeWidget* lvwPreview;
    QPushButton* cmdSettings;
    QPushButton* cmdSubstitutions;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// The row the panel's argument names; -1 for none.
    int findRowForPosition(int position) const;
    int findRowForText(const QString& pattern) const;

private:
    void buildToolbarAndMenus();
    void buildLists();
    void buildButtons();
    QAction* makeAction(const QString& key, const QString& text, int image);
    void fillPatternRows();
    void appendPatternRow(const QString& pattern);

    // Commands; each ends in a toolbar update and the writing of patterns.dat.
    void commandAdd();
    void commandRemove();
    void commandEdit();
    void commandMove(int step);
    void finishCommand();
    bool confirmRemove();
    QString previewFileKey() const;
    void showContextMenu(const QPoint& viewportPos);
    bool handleListKey(QKeyEvent* key);

    void selectRow(int row);
    void rowSelected();
    void updateToolbar();
    void togglePreview();
    void openSettings();
    void openSubstitutions();

    // The preview (patternmanagerpreview.cpp).
    QStringList previewKeys() const;
    void buildPreview();
    void buildTaggingPreviewColumns();
    void refreshPreview();
    void refreshTaggingPreview();
    void refreshRenamePreview();
    QString currentPattern() const;

    PatternKind m_kind;
    PatternDialogContext m_context;
    QWidget* m_previewLinkRow = nullptr;
};

/// The tagging pattern manager, opened from the tag panel.
class frmPatternsTagging : public PatternManagerDialog {
    Q_OBJECT
public:
    explicit frmPatternsTagging(const PatternDialogContext& context, QWidget* owner = nullptr)
        : PatternManagerDialog(PatternKind::Tagging, context, owner) {}

    /// Selects the row at `position` (from 1; 0 when the tag panel's text is
    /// not an entry), then shows the dialog modally until it closes.
    void showEx(int position);
    /// `prepare` for a position as `showEx` takes it.
    void prepareEx(int position) { prepare(findRowForPosition(position)); }
};

/// The rename pattern manager, opened from the rename panel.
class frmPatternsRename : public PatternManagerDialog {
    Q_OBJECT
public:
    explicit frmPatternsRename(const PatternDialogContext& context, QWidget* owner = nullptr)
        : PatternManagerDialog(PatternKind::Rename, context, owner) {}

    /// Selects the last row whose pattern equals `pattern` exactly, then
    /// shows the dialog modally until it closes.
    void showEx(const QString& pattern);
    void prepareEx(const QString& pattern) { prepare(findRowForText(pattern)); }
};
