#pragma once

#include "core/errors/fileerror.h"

#include <QDialog>

class clsINI;
class DigitBox;
class GradientLabel;
class LinkLabel;
class Prompter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;

/// The settings dialog: the options the main window's panels do not show,
/// on four pages (General, Tagging, Renaming, Dialogs) chosen from a bar on
/// the left, or on one page when a pattern manager opens it. It reads every
/// value when it opens; OK and Apply write every key of every page, hidden
/// ones included; Cancel, Esc and the close box write nothing (what Apply
/// wrote stays written). The substitution lists are not part of OK or Apply:
/// their managers, opened from the "Manage Substitutions" links, save them.
/// When a write fails the user is told, and OK leaves the dialog open.
class frmSettings : public QDialog {
    Q_OBJECT
public:
    /// `prompter` shows the folder chooser of the "..." button and the
    /// warning when the settings cannot be written.
    frmSettings(clsINI& ini, Prompter& prompter, QWidget* parent = nullptr);

    /// Loads for `page` and shows the dialog modally; returns when it closed.
    /// `page` is "TAGGING" or "RENAME" for that page alone, anything else
    /// (the main window passes "") for all four.
    void showSpec(const QString& page);

    /// The opening without showing: fills the bar for `page`, selects its
    /// entry, loads every value and sets the enabled states.
    void loadForm(const QString& page);

    /// Writes every key of every page, in the order of the pages; the first
    /// failure, if any (every key is still tried).
    FileError saveSettings();

    // The controls, named as the dialog's design names them.
    QListWidget* lbrMenu = nullptr;
    QStackedWidget* pctMain = nullptr;
    QWidget* pctOptions[4] = {};
    GradientLabel* general_lblHeader = nullptr;
    QGroupBox* general_fraDefaultFolder = nullptr;
    QLineEdit* general_txtDefaultFolder = nullptr;
    QPushButton* general_cmdBrowseForDefaultFolder = nullptr;
    QCheckBox* general_chkUseLastOpenedFolder = nullptr;
    QGroupBox* general_fraUndo = nullptr;
    QCheckBox* general_chkJournal = nullptr;
    QLabel* general_lblKeepRuns = nullptr;
    QSpinBox* general_spnKeepRuns = nullptr;
    QLabel* general_lblKeepMegabytes = nullptr;
    QSpinBox* general_spnKeepMegabytes = nullptr;
    GradientLabel* tagging_lblHeader = nullptr;
    QLabel* tagging_lblDummyLabels1 = nullptr;
    QComboBox* tagging_cboID3v2 = nullptr;
    QLabel* tagging_dummylabel = nullptr;
    QGroupBox* tagging_fraChangeCase = nullptr;
    QComboBox* tagging_cboNameCase = nullptr;
    QCheckBox* tagging_chkSubstitutions = nullptr;
    LinkLabel* tagging_lblManageSubstitutions = nullptr;
    GradientLabel* rename_lblHeader = nullptr;
    QGroupBox* rename_fraChangeCase = nullptr;
    QLabel* rename_lblDummyLabels[2] = {};
    QComboBox* rename_cboNameCase = nullptr;
    QComboBox* rename_cboExtCase = nullptr;
    QCheckBox* rename_chkTNFormatting = nullptr;
    QLabel* dummyLabel = nullptr;
    DigitBox* rename_txtTNFormatting = nullptr;
    QCheckBox* rename_chkTrimDiacritics = nullptr;
    QCheckBox* rename_chkMergeUChars = nullptr;
    QCheckBox* rename_chkSubstitutions = nullptr;
    LinkLabel* rename_lblManageSubstitutions = nullptr;
    GradientLabel* dialogs_lblHeader = nullptr;
    QListWidget* lstDialogs = nullptr;
    QCheckBox* dialogs_chkPrompt = nullptr;
    QCheckBox* dialogs_chkSummary = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    QWidget* buildGeneralPage();
    QGroupBox* buildUndoGroup(QWidget* page);
    QWidget* buildTaggingPage();
    QWidget* buildRenamePage();
    QWidget* buildDialogsPage();
    QWidget* buildButtons();
    void buildListBar();
    void connectControls();

    void fillListBar(const QString& page);
    void fitListBarToCaptions();
    void showPageOf(const QString& key);
    void loadValues();
    void updateEnabledStates();

    void cmdOK_Click();
    void cmdApply_Click();
    void browseForDefaultFolder();
    void openSubstitutions(bool tagging);

    /// Saves; a failure is shown to the user. True when everything was written.
    bool saveAndReport();

    clsINI& m_ini;
    Prompter& m_prompter;
    QString m_page;
};
