#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

/// "Export Covers": asks how the covers of the selected files are to be
/// saved beside them: the name pattern (the tokens of rename patterns; the
/// extension follows each picture's format) and whether a file already
/// there may be replaced.
class frmCoverExport : public QDialog {
    Q_OBJECT
public:
    frmCoverExport(int fileCount, const QString& pattern, bool replaceExisting, QWidget* parent = nullptr);

    /// The name pattern as typed ("cover" when left empty).
    QString pattern() const;
    bool replaceExisting() const;

private:
    QLineEdit* m_pattern = nullptr;
    QCheckBox* m_replace = nullptr;
    QPushButton* m_export = nullptr;
};
