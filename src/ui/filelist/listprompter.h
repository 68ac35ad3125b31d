#pragma once

#include <QString>

class QWidget;

/// The questions the file list asks the user. The list asks through this
/// interface so that tests can answer in place of a message box.
class ListPrompter {
public:
    virtual ~ListPrompter() = default;
    /// A question with Yes and No buttons and a question icon; true on Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
};

/// Asks with a modal QMessageBox.
class MessageBoxListPrompter : public ListPrompter {
public:
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
};
