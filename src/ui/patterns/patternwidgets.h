#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

class clsID3;

/// The blue of changed preview fields and of the preview link.
inline QColor PatternHighlightColour() { return QColor(0x00, 0x00, 0xC0); }

/// The banner across the top of the pattern dialogs: a gradient from the
/// highlight colour with the dialog's title in bold.
class PatternBanner : public QWidget {
    Q_OBJECT
public:
    PatternBanner(const QString& title, const QString& subtitle, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_subtitle;
};

/// The text of a file list cell for a column key ("COL_FILENAME", ...).
QString FileListCellText(const clsID3& tag, const QString& columnKey);

/// Sets a label's text colour (its foreground role).
void SetLabelColour(QLabel& label, const QColor& colour);

class QDialog;
/// A fixed-size modal dialog with a close box and no minimise or maximise box.
void SetFixedDialogStyle(QDialog& dialog);
