#pragma once

#include "core/patterns/substitutions.h"
#include "core/settings/settingkeys.h"

#include <QDialog>

#include <functional>
#include <optional>

class clsINI;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

/// Which of the two substitution lists a manager edits.
enum class SubstitutionMode { Tagging, Rename };

/// Manages one substitution list: one row per substitution, each text shown
/// in double quotes so that blanks are visible. Every Add, Edit, Remove, Up
/// and Down stores the whole list at once, whether or not it changed, so the
/// dialog has only a Close button. Open it with exec().
class frmSubstitutions : public QDialog {
    Q_OBJECT
public:
    frmSubstitutions(clsINI& ini, SubstitutionMode mode, QWidget* parent = nullptr);

    SubstitutionMode mode() const { return m_mode; }
    /// The list as the rows show it, quotes removed.
    SubstitutionList rows() const;

    /// Where the last save went wrong: the store's message, empty after a
    /// good save. The manager reports a failed save once, on its next save
    /// attempt it tries again.
    const QString& lastSaveError() const { return m_lastSaveError; }

    QLabel* lblDesc = nullptr;
    QTreeWidget* lstSubs = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdClose = nullptr;

Q_SIGNALS:
    /// Storing the list failed; `message` is the system's text.
    void saveFailed(const QString& message);

private:
    void buildControls();
    void loadList();
    void saveList();
    void updateButtons();
    int selectedRow() const;
    void selectRow(int row);
    void appendRow(const Substitution& pair);
    void setRow(int row, const Substitution& pair);
    void swapRows(int first, int second);

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdUp_Click();
    void cmdDown_Click();

    clsINI& m_ini;
    SubstitutionMode m_mode;
    QString m_lastSaveError;
};

/// The tag-mode list, "TAGGING"/"substitutions_container".
class frmSubstitutionsTagging : public frmSubstitutions {
    Q_OBJECT
public:
    explicit frmSubstitutionsTagging(clsINI& ini, QWidget* parent = nullptr)
        : frmSubstitutions(ini, SubstitutionMode::Tagging, parent)
    {
    }
};

/// The rename-mode list, "RENAME"/"substitutions_container".
class frmSubstitutionsRename : public frmSubstitutions {
    Q_OBJECT
public:
    explicit frmSubstitutionsRename(clsINI& ini, QWidget* parent = nullptr)
        : frmSubstitutions(ini, SubstitutionMode::Rename, parent)
    {
    }
};
