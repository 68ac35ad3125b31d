#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>

struct SettingKey;
class clsCollection;
class clsINI;
class PatternRow;
class Prompter;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// The page of the "File-Rename Mode" tab (`pcbRename`): the rename pattern
/// with its description line, the move folder with its chooser, the check
/// boxes of rename mode (each stored the moment it is clicked), the preview
/// of the current file's new path, and "Go". It renames nothing itself.
class RenamePanel : public QWidget {
    Q_OBJECT
public:
    /// `programFolder` gives the chooser's starting folder (the root the
    /// program's folder lies under); questions and choosers go through
    /// `prompter`. The boxes and the folder start as the store says.
    RenamePanel(clsINI& ini, clsCollection& collection, Prompter& prompter, QString programFolder,
                QWidget* parent = nullptr);
    ~RenamePanel() override;

    /// Where the preview takes its file: the list's selected keys in list
    /// order, and its current (focused) row's key, "" when there is none.
    void setSelectionSource(std::function<QStringList()> selectedKeys, std::function<QString()> currentKey);

    /// Sets the check boxes and the folder text from their keys.
    void LoadSettings();
    /// Fills the rename pattern combo with the stored list and shows `selected`.
    void setPatterns(const QStringList& patterns, const QString& selected);
    QString renamePattern() const;
    /// The rename pattern's row: its combo, "+" and description line.
    PatternRow& renamePatternRow() { return *m_renamePattern; }

    /// The rename-mode part of the main window's selection refresh: "Go",
    /// the preview caption and the previewed path.
    void UpdateRenamePreview();
    /// The pattern's description in the line below the combo, fitted to it.
    void UpdateRenamePatternPreview();
    /// Enables the folder text and "..." by "&Move Renamed Files To Folder:".
    void UpdateOptionStates();

Q_SIGNALS:
    /// "Go" was clicked: start the rename run.
    void goRequested();
    /// "+": add this pattern to the stored list (through
    /// `renamePatternRow().addPattern`).
    void addPatternRequested(const QString& pattern);
    /// "Pattern &Options" with the current pattern text.
    void patternOptionsRequested(const QString& pattern);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPatternRows(class QVBoxLayout* column);
    void buildFolderRows(class QVBoxLayout* column);
    void buildPreviewFrame(class QVBoxLayout* column);
    void connectSignals();
    QString previewedKey(const QStringList& selected) const;
    void showPreviewOf(const QString& key);
    void patternEdited();
    void browseClicked();
    void showMoveFolder(const QString& folder);

    clsINI& m_ini;
    clsCollection& m_collection;
    Prompter& m_prompter;
    QString m_programFolder;
    std::function<QStringList()> m_selectedKeys;
    std::function<QString()> m_currentKey;

    QLabel* m_lblRename = nullptr;
    PatternRow* m_renamePattern = nullptr;
    QPushButton* m_cmdRenamePattern = nullptr;
    QCheckBox* m_chkMoveFolder = nullptr;
    QLineEdit* m_txtMoveFolder = nullptr;
    QPushButton* m_cmdRBrowse = nullptr;
    QGroupBox* m_fraPreview = nullptr;
    QLabel* m_lblPreview = nullptr;
    QPlainTextEdit* m_txtPreview = nullptr;
    QCheckBox* m_chkDeleteFolders = nullptr;
    QPushButton* m_cmdRApply = nullptr;
    std::array<std::pair<QCheckBox*, const SettingKey*>, 2> m_checkBoxKeys{};
    QString m_previewCaption;
};

/// The preview box's text while no file is selected (translated).
QString NoPreviewText();
/// The preview caption while no file is selected (translated).
QString NoPreviewCaption();
