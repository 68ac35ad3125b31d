#pragma once

#include "ui/patterns/patterndialogcontext.h"
#include "ui/dialogs/prompter.h"

#include "core/filelist/clscollection.h"
#include "core/settings/clsini.h"
#include "core/settings/settingkeys.h"

#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace PatternTests {

/// Answers Yes/No questions from a queue and records what was asked.
class ScriptedPrompter : public Prompter {
public:
    QList<bool> answers;
    QStringList asked;  // "title|text"

    bool askYesNo(QWidget*, const QString& title, const QString& text) override
    {
        asked.append(title + u'|' + text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void inform(QWidget*, const QString&, const QString&, QMessageBox::Icon) override {}
    QStringList chooseOpenFiles(QWidget*, const QString&, const QString&, const QStringList&) override { return {}; }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QStringList&) override { return {}; }
    bool reportError(QWidget*, const QString&) override { return false; }
};

/// The tags of a fixture file.
struct FixtureTags {
    QString artist, title, album, year, track, comment, genre;
};

/// A temporary program folder with settings.ini, a collection of real MP3
/// files and the context the pattern dialogs take.
class PatternFixture {
public:
    PatternFixture();

    QString folder() const { return m_dir.path(); }
    QString patternsPath() const;
    void writePatterns(const QStringList& lines) const;
    /// The lines of patterns.dat as they are on disk.
    QStringList patternLines() const;

    /// Writes an MP3 file at `relativePath` (folders created) with an ID3v2.3
    /// tag holding `tags` (none when all are empty), loads it and returns its key.
    QString addFile(const QString& relativePath, const FixtureTags& tags);
    /// A SHA-1 of every loaded file, in collection order.
    QByteArray hashFiles() const;
    /// True when every tag object holds what a fresh read of its file gives.
    bool tagObjectsMatchDisk() const;

    QString setting(const SettingKey& key);
    void set(const SettingKey& key, const QString& value);

    PatternDialogContext context();

    clsINI ini;
    clsCollection collection;
    QStringList selected;
    ScriptedPrompter prompter;
    int refreshCalls = 0;
    std::function<ManualValues()> manual;

private:
    QTemporaryDir m_dir;
};

/// Runs `action` on the first modal dialog of type W that comes up (polled
/// every few milliseconds from the event loop, given up after a few seconds).
template <typename W>
void WhenModal(std::function<void(W*)> action)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(w);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

/// Saves a picture of the widget under the test program's screens/ folder.
void SaveScreen(QWidget& widget, const QString& name);

} // namespace PatternTests
