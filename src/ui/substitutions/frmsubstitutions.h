#pragma once

#include "core/patterns/substitutions.h"
#include "core/settings/settingkeys.h"

#include <QDialog>

class clsINI;
class Prompter;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

/// Which of the two substitution lists a manager edits.
enum class SubstitutionMode { Tagging, Rename };

/// Manages one substitution list: one row per substitution, each text shown
/// in double quotes so that blanks are visible. Every Add, Edit, Remove, Up
/// and Down stores the whole list at once, whether or not it changed, so the
/// dialog has only a Close button. A save that fails is shown to the user
/// through the prompter; the next command tries again. Open it with exec().
class frmSubstitutions : public QDialog {
    Q_OBJECT
public:
    frmSubstitutions(clsINI& ini, Prompter& prompter, SubstitutionMode mode, QWidget* parent = nullptr);

    SubstitutionMode mode() const { return m_mode; }
    /// The list as the rows show it, quotes removed.
    SubstitutionList rows() const;

    QLabel* lblDesc = nullptr;
    QTreeWidget* lstSubs = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdClose = nullptr;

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
    Prompter& m_prompter;
    SubstitutionMode m_mode;
};

/// The tag-mode list, "TAGGING"/"substitutions_container".
class frmSubstitutionsTagging : public frmSubstitutions {
    Q_OBJECT
public:
    frmSubstitutionsTagging(clsINI& ini, Prompter& prompter, QWidget* parent = nullptr)
        : frmSubstitutions(ini, prompter, SubstitutionMode::Tagging, parent)
    {
    }
};

/// The rename-mode list, "RENAME"/"substitutions_container".
class frmSubstitutionsRename : public frmSubstitutions {
    Q_OBJECT
public:
    frmSubstitutionsRename(clsINI& ini, Prompter& prompter, QWidget* parent = nullptr)
        : frmSubstitutions(ini, prompter, SubstitutionMode::Rename, parent)
    {
    }
};
