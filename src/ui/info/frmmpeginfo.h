#pragma once

#include <QDialog>
#include <QLocale>

class clsID3;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

/// The read-only window with one file's stream facts and tag versions. Each
/// time it becomes active it reads the stream facts into the tag object
/// (`ReadMPEGInfo`) and shows them; a value it cannot learn stays as it was
/// shown, and a fact never read shows "Unknown", never an invented value.
class frmMPEGInfo : public QDialog {
    Q_OBJECT
public:
    /// `tag` must outlive the dialog. `locale` gives the decimal separator
    /// of the size and length texts.
    explicit frmMPEGInfo(clsID3& tag, QWidget* parent = nullptr, const QLocale& locale = QLocale());

    /// Shows the dialog modally, centred over its owner.
    int showEx();

    /// Reads the file's facts and fills every field, each on its own.
    void fillFields();

    QWidget* pctHeader = nullptr;
    QLabel* lblFileName = nullptr;
    /// Captions indexed as the value boxes below name them: 0 bit rate,
    /// 1 sample rate, 2 channel mode, 3 length, 4 version, 5 file size,
    /// 6 ID3v1, 7 ID3v2.
    QLabel* lblTitles[8] = {};
    QLineEdit* txtFileSize = nullptr;
    QLineEdit* txtLength = nullptr;
    QLineEdit* txtMPEGVersion = nullptr;
    QLineEdit* txtBitRate = nullptr;
    QLineEdit* txtSampleRate = nullptr;
    QLineEdit* txtChannelMode = nullptr;
    QLineEdit* txtID3v1 = nullptr;
    QLineEdit* txtID3v2 = nullptr;
    QWidget* pctButtons = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildWindow();
    QWidget* buildValueRows();
    QLineEdit* addValueRow(QGridLayout* grid, int row, int titleIndex, const QString& caption,
                           const QString& name);

    clsID3& m_tag;
    QLocale m_locale;
    // The fill at showing stands for the activation that follows it.
    bool m_filledAtShow = false;
};
