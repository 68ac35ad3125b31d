#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

/// The error report window: an error picture, "Following error has occured:"
/// and the message in a wrapping fixed-pitch box. "&OK" accepts it; the
/// close box rejects it. A beep sounds when it is shown.
class frmError : public QDialog {
    Q_OBJECT
public:
    explicit frmError(const QString& message, QWidget* owner = nullptr);

    QString message() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_pctIcon = nullptr;
    QLabel* m_lblCaption = nullptr;
    QPlainTextEdit* m_txtError = nullptr;
    QPushButton* m_cmdOK = nullptr;
};
