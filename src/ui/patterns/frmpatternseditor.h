#pragma once

#include "ui/patterns/patterndialogcontext.h"

#include "core/patterns/renamesettings.h"
#include "core/patterns/taggingsettings.h"

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsID3;

/// Which stored patterns a dialog works on.
enum class PatternKind { Tagging, Rename };

/// The small dialog in which one pattern is typed or changed, with the token
/// legend and a live preview on one file: the tags the pattern would give
/// (tagging) or the path it would give (rename). `frmPatternsTaggingAdd` and
/// `frmPatternsRenameAdd` are its two kinds.
class PatternEditorDialog : public QDialog {
    Q_OBJECT
public:
    PatternEditorDialog(PatternKind kind, const PatternDialogContext& context, QWidget* owner = nullptr);

    /// Add mode (confirm button "Add"): shows the dialog modally over `owner`
    /// with `initialPattern`; returns the confirmed text, or "" when closed
    /// otherwise. An empty `previewKey` (or one not in the collection) shows
    /// no preview.
    QString showAdd(QWidget* owner, const QString& previewKey, const QString& initialPattern);
    /// Edit mode (confirm button "OK"); otherwise as `showAdd`.
    QString showEdit(QWidget* owner, const QString& previewKey, const QString& pattern);

    /// Sets the dialog up for one call without showing it: what `showAdd`
    /// and `showEdit` do before their modal loop.
    void prepare(bool editMode, const QString& previewKey, const QString& pattern);
    /// The confirmed text of the last call ("" until the user confirms).
    const QString& patternResult() const { return m_result; }

    PatternKind kind() const { return m_kind; }

    void done(int r) override;

    QLabel* lblDummy;
    QLineEdit* txtFS;
    QGroupBox* fraLegend;
    QList<QLabel*> lblHelpS;
    QList<QLabel*> lblHelpD;
    QGroupBox* fraPreview;
    QLabel* lblFile;
    QLineEdit* txtFile;
    QLabel* lblNewFile = nullptr;
    QLineEdit* txtNewFile = nullptr;
    QList<QLabel*> lblTags;
    QList<QLabel*> lblTagsValues;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void buildLegend();
    void buildPreview();
    QLineEdit* makePathBox(const QString& name);
    void onTextChanged(const QString& text);
    void updatePreview();
    void updateTaggingPreview(const clsID3& tag);
    void showCurrentTags(const clsID3& tag);

    PatternKind m_kind;
    PatternDialogContext m_context;
    TaggingSettings m_taggingSettings;
    RenameSettings m_renameSettings;
    QString m_previewKey;
    QString m_result;
};

/// The tagging pattern editor.
class frmPatternsTaggingAdd : public PatternEditorDialog {
    Q_OBJECT
public:
    explicit frmPatternsTaggingAdd(const PatternDialogContext& context, QWidget* owner = nullptr)
        : PatternEditorDialog(PatternKind::Tagging, context, owner) {}
};

/// The rename pattern editor: no "%ig" in its legend, the new path in its preview.
class frmPatternsRenameAdd : public PatternEditorDialog {
    Q_OBJECT
public:
    explicit frmPatternsRenameAdd(const PatternDialogContext& context, QWidget* owner = nullptr)
        : PatternEditorDialog(PatternKind::Rename, context, owner) {}
};
