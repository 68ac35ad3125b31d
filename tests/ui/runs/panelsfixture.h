#pragma once

#include "core/filelist/clscollection.h"
#include "core/settings/clsini.h"
#include "core/settings/programfolder.h"
#include "ui/dialogs/prompter.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QList>
#include <QTemporaryDir>

#include <deque>
#include <functional>

namespace panels_test {

/// A prompter with answers queued in advance; it records every question.
class ScriptedPrompter : public Prompter {
public:
    struct Asked {
        QString title;
        QString text;
    };

    std::deque<bool> yesNoAnswers;
    std::deque<QString> folderAnswers;
    std::deque<QString> saveAnswers;
    QList<Asked> questions;
    QList<Asked> informed;
    QStringList folderStarts;
    QStringList saveStarts;

    bool askYesNo(QWidget*, const QString& title, const QString& text) override
    {
        questions.append({title, text});
        if (yesNoAnswers.empty())
            return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    void inform(QWidget*, const QString& title, const QString& text, QMessageBox::Icon) override
    {
        informed.append({title, text});
    }
    QStringList chooseOpenFiles(QWidget*, const QString&, const QString&, const QStringList&) override
    {
        return {};
    }
    QString chooseFolder(QWidget*, const QString&, const QString& startFolder) override
    {
        folderStarts.append(startFolder);
        return take(folderAnswers);
    }
    QString chooseSaveFile(QWidget*, const QString&, const QString& startPath, const QStringList&) override
    {
        saveStarts.append(startPath);
        return take(saveAnswers);
    }
    bool reportError(QWidget*, const QString&) override { return false; }

private:
    static QString take(std::deque<QString>& answers)
    {
        if (answers.empty())
            return {};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

/// A program folder with its settings.ini in a temporary folder, a
/// collection, and a second temporary folder for music files.
struct ProgramFixture {
    QTemporaryDir programDir;
    QTemporaryDir musicDir;
    clsINI ini;
    clsCollection collection;
    ScriptedPrompter prompter;

    ProgramFixture() { ini.Filename = SettingsFilePath(programFolder()); }
    QString programFolder() const { return programDir.path() + u'/'; }
    QString music(const QString& name) const { return musicDir.filePath(name); }

    /// The value stored under a key, read by a store of its own so that
    /// nothing cached answers.
    QString stored(const QString& section, const QString& key)
    {
        clsINI fresh;
        fresh.Filename = ini.Filename;
        fresh.section = section;
        return fresh.OpenINI(key, QStringLiteral("<missing>"));
    }
};

/// Acts on the next modal dialog of type `Dialog` once it is shown (a real
/// modal dialog blocks the test until the action closes it).
template <typename Dialog>
void WhenDialogShows(std::function<void(Dialog*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

/// Where the tests put the pictures of the windows they render.
inline QString ScreensFolder()
{
    const QString folder = QStringLiteral(LORVANE_SOURCE_DIR "/build/screens");
    QDir().mkpath(folder);
    return folder;
}

} // namespace panels_test
