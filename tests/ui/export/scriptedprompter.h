#pragma once

#include "ui/dialogs/prompter.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

namespace exporttest {

/// A prompter with its answers queued in advance; it records every question
/// and message it was given. An unscripted question is answered No, an
/// unscripted chooser as cancelled.
class ScriptedPrompter : public Prompter {
public:
    struct Message {
        QString title, text;
        QMessageBox::Icon icon;
    };
    struct SaveRequest {
        QString title, startPath;
        QStringList filters;
    };

    QQueue<bool> yesNoAnswers;
    QQueue<QString> saveAnswers;

    QStringList questions;
    QList<Message> messages;
    QList<SaveRequest> saveRequests;

    bool askYesNo(QWidget*, const QString&, const QString& text) override
    {
        questions.append(text);
        return !yesNoAnswers.isEmpty() && yesNoAnswers.dequeue();
    }
    void inform(QWidget*, const QString& title, const QString& text, QMessageBox::Icon icon) override
    {
        messages.append({title, text, icon});
    }
    QStringList chooseOpenFiles(QWidget*, const QString&, const QString&, const QStringList&) override { return {}; }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(QWidget*, const QString& title, const QString& startPath,
                           const QStringList& filters) override
    {
        saveRequests.append({title, startPath, filters});
        return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
    }
    bool reportError(QWidget*, const QString&) override { return false; }
};

} // namespace exporttest
