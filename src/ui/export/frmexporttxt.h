#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class clsCollection;
class clsINI;
class PatternRow;
class Prompter;
class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

/// The export window: writes a text file with one line per file, built from
/// a pattern with the file's tags, name and folder, for the selection or for
/// the whole list. The selection is the one handed in when it opens. The
/// list is never written over a file of the list, a file holding MP3 audio
/// or tags, or a folder (`OutputGuard`).
class frmExportTXT : public QDialog {
    Q_OBJECT
public:
    /// Opens the pattern editor in add mode with `pattern` as its text,
    /// owned by the main window; returns the pattern the user accepted, or
    /// "" when the editor was cancelled.
    using PatternEditor = std::function<QString(const QString& pattern)>;

    /// `selectedKeys` are the selected rows' item keys in the list's display
    /// order, `allKeys` every key in the order the files were added. The
    /// pattern list is read from patterns.dat in `programFolder`.
    frmExportTXT(const clsCollection& collection, const QStringList& selectedKeys, const QStringList& allKeys,
                 clsINI& ini, const QString& programFolder, Prompter& prompter, QWidget* parent = nullptr);
    ~frmExportTXT() override;

    /// What "+" opens; without one, "+" adds nothing.
    void setPatternEditor(PatternEditor editor) { m_patternEditor = std::move(editor); }

    /// Shows the dialog modally, centred over its owner.
    int showEx() { return exec(); }

    QLabel* lblCaption = nullptr;
    QLabel* lblWhatExport = nullptr;
    QRadioButton* optSelected = nullptr;
    QRadioButton* optAll = nullptr;
    QLabel* lblPattern = nullptr;
    QComboBox* cboPattern = nullptr;
    QAbstractButton* cmdPatternAdd = nullptr;
    QLabel* lblPatternTranslator = nullptr;
    QGroupBox* fraLegend = nullptr;
    QLabel* lblPreviewHeader = nullptr;
    QLabel* lblPreview = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

Q_SIGNALS:
    /// "+" has run: patterns.dat and the export's chosen pattern may have
    /// changed, so the main window reloads its pattern combos.
    void patternListChanged();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildWindow();
    QWidget* buildPatternRow();
    QGroupBox* buildLegend();
    QWidget* buildButtonRow();
    void takeSelection();

    /// Describes the pattern and previews the first line.
    void updateDialog();
    void addPattern();
    void exportList();
    QString chooseTarget();
    bool writeList(const QString& path);

    const clsCollection& m_collection;
    const QStringList m_selectedKeys;
    const QStringList m_allKeys;
    clsINI& m_ini;
    const QString m_programFolder;
    Prompter& m_prompter;
    PatternEditor m_patternEditor;
    PatternRow* m_patternRow = nullptr;
};
