#pragma once

#include "ui/dialogs/prompter.h"

#include <QQueue>
#include <QStringList>

namespace settings_dialog_tests {

/// A prompter with its answers queued in advance; it records every message
/// and chooser it was asked for, title first.
class ScriptedPrompter : public Prompter {
public:
    QQueue<bool> yesNoAnswers;
    QQueue<QString> folderAnswers;
    QStringList asked;
    QStringList messages;
    QList<QMessageBox::Icon> icons;
    QStringList folderStarts;

    bool askYesNo(QWidget*, const QString& title, const QString& text) override
    {
        asked << title;
        messages << text;
        return yesNoAnswers.isEmpty() ? false : yesNoAnswers.dequeue();
    }
    void inform(QWidget*, const QString& title, const QString& text, QMessageBox::Icon icon) override
    {
        asked << title;
        messages << text;
        icons << icon;
    }
    QStringList chooseOpenFiles(QWidget*, const QString& title, const QString&, const QStringList&) override
    {
        asked << title;
        return {};
    }
    QString chooseFolder(QWidget*, const QString& title, const QString& startFolder) override
    {
        asked << title;
        folderStarts << startFolder;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
    }
    QString chooseSaveFile(QWidget*, const QString& title, const QString&, const QStringList&) override
    {
        asked << title;
        return {};
    }
    bool reportError(QWidget*, const QString& message) override
    {
        messages << message;
        return false;
    }
};

} // namespace settings_dialog_tests
