#pragma once

#include "ui/dialogs/prompter.h"

#include <QList>
#include <QString>
#include <QStringList>

/// A prompter that answers from a script and records what it was asked.
/// Answers are taken in order; when a script runs out, the defaults answer
/// (No, cancel, error report acknowledged).
class ScriptedWindowPrompter : public Prompter {
public:
    struct Asked {
        QString kind;   ///< "question", "inform", "open", "folder", "save", "error"
        QString title;
        QString text;   ///< the question, the message, or the start folder
    };

    QList<bool> yesNoAnswers;
    QList<QStringList> openFilesAnswers;
    QStringList folderAnswers;
    QStringList saveAnswers;
    bool acknowledgeErrors = true;

    QList<Asked> asked;

    QStringList questionTexts() const
    {
        QStringList texts;
        for (const Asked& entry : asked) {
            if (entry.kind == u"question")
                texts.append(entry.text);
        }
        return texts;
    }
    QStringList kinds() const
    {
        QStringList list;
        for (const Asked& entry : asked)
            list.append(entry.kind);
        return list;
    }

    bool askYesNo(QWidget*, const QString& title, const QString& text) override
    {
        asked.append({QStringLiteral("question"), title, text});
        return yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
    }
    void inform(QWidget*, const QString& title, const QString& text, QMessageBox::Icon) override
    {
        asked.append({QStringLiteral("inform"), title, text});
    }
    QStringList chooseOpenFiles(QWidget*, const QString& title, const QString& startFolder,
                                const QStringList& filters) override
    {
        asked.append({QStringLiteral("open"), title, startFolder});
        lastFilters = filters;
        return openFilesAnswers.isEmpty() ? QStringList() : openFilesAnswers.takeFirst();
    }
    QString chooseFolder(QWidget*, const QString& title, const QString& startFolder) override
    {
        asked.append({QStringLiteral("folder"), title, startFolder});
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    }
    QString chooseSaveFile(QWidget*, const QString& title, const QString& startPath, const QStringList&) override
    {
        asked.append({QStringLiteral("save"), title, startPath});
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    bool reportError(QWidget*, const QString& message) override
    {
        asked.append({QStringLiteral("error"), QString(), message});
        return acknowledgeErrors;
    }

    QStringList lastFilters;
};
