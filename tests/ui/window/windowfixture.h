#pragma once

#include "support/mp3builder.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/support/mainwindowfixture.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

namespace window_test {

/// Acts on the modal dialogs that open while it lives: each dialog that
/// inherits `className` is handed to `act` once (which closes it, by default
/// with reject()); the class names of all modal dialogs seen are recorded.
class ModalWatcher {
public:
    explicit ModalWatcher(const char* className, std::function<void(QDialog&)> act = {})
        : m_className(className), m_act(std::move(act))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    /// The class names of the modal dialogs that opened, in order.
    QStringList seen;
    /// How many dialogs of the watched class were handled.
    int handled = 0;

private:
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_last || !dialog->isVisible())
            return;
        m_last = dialog;
        seen.append(QString::fromLatin1(dialog->metaObject()->className()));
        if (!dialog->inherits(m_className))
            return;
        ++handled;
        if (m_act)
            m_act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    }

    const char* m_className;
    std::function<void(QDialog&)> m_act;
    QPointer<QDialog> m_last;
    QTimer m_timer;
};

/// A main window over its own program folder, with three real MP3 files in
/// "music" (artist "Old Artist", titles "One", "Two", "Three").
class WindowTest : public MainWindowTest {
protected:
    QString musicFolder() const { return pathOf(QStringLiteral("music")); }

    void writeMp3(const QString& relative, const QString& artist, const QString& title)
    {
        const QByteArray bytes =
            Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TPE1", artist), Mp3Builder::TextFrame("TIT2", title)})
            + Mp3Builder::SilentMpegFrames(4)
            + Mp3Builder::Id3v1Tag({.title = title.toLatin1(), .artist = artist.toLatin1()});
        QDir().mkpath(QFileInfo(pathOf(relative)).absolutePath());
        ASSERT_TRUE(Mp3Builder::WriteFile(pathOf(relative), bytes));
    }

    void writeThreeFiles()
    {
        writeMp3(QStringLiteral("music/01 One.mp3"), QStringLiteral("Old Artist"), QStringLiteral("One"));
        writeMp3(QStringLiteral("music/02 Two.mp3"), QStringLiteral("Old Artist"), QStringLiteral("Two"));
        writeMp3(QStringLiteral("music/03 Three.mp3"), QStringLiteral("Old Artist"), QStringLiteral("Three"));
    }

    /// Starts the window, shows it and opens the music folder through the
    /// File menu's "O&pen MP3 Files From Folder...".
    frmMain& startWithMusic()
    {
        writeThreeFiles();
        frmMain& w = start();
        w.show();
        m_prompter.folderAnswers.append(musicFolder());
        find<QAction>("mnuOpenFolder")->trigger();
        return w;
    }

    /// Selects every row as Ctrl+A in the list does.
    void selectAll()
    {
        QTableView* view = window().fileList().view();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    }

    /// The tags of a file as a fresh tag object reads them from disk.
    static clsID3 onDisk(const QString& path)
    {
        clsID3 tags;
        tags.setFilename(path);
        return tags;
    }

    /// Lines of settings.ini to add before the window starts.
    void settingsLines(const QStringList& lines) { writeSettings(lines); }
};

} // namespace window_test
