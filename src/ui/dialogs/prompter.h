#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

/// Every question and file chooser the windows show goes through one
/// prompter, so that tests can answer them without a real dialog.
class Prompter {
public:
    virtual ~Prompter() = default;

    /// A question with a question icon and the buttons Yes and No; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    /// A message with one OK button.
    virtual void inform(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) = 0;
    /// The open-file chooser, several existing files selectable. `filters`
    /// holds entries like "MP3 Files (*.mp3)"; the first is preselected.
    /// Empty on cancel.
    virtual QStringList chooseOpenFiles(QWidget* parent, const QString& title, const QString& startFolder,
                                        const QStringList& filters) = 0;
    /// The folder chooser; empty on cancel.
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& startFolder) = 0;
    /// The save-file chooser; empty on cancel.
    virtual QString chooseSaveFile(QWidget* parent, const QString& title, const QString& startPath,
                                   const QStringList& filters) = 0;
    /// Shows the error report with `message`; true when the user
    /// acknowledged it with OK (the program then ends), false when the
    /// report was closed another way.
    virtual bool reportError(QWidget* parent, const QString& message) = 0;
};

/// The prompter of the running program: message boxes, QFileDialog and the
/// error report dialog.
class DialogPrompter : public Prompter {
public:
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    void inform(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) override;
    QStringList chooseOpenFiles(QWidget* parent, const QString& title, const QString& startFolder,
                                const QStringList& filters) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& startFolder) override;
    QString chooseSaveFile(QWidget* parent, const QString& title, const QString& startPath,
                           const QStringList& filters) override;
    bool reportError(QWidget* parent, const QString& message) override;
};
