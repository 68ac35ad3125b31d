// lorvane-window-bench FOLDER [--tag-title TEXT]
//
// Drives the real main window offscreen over FOLDER: loads it with the File
// menu's "Open Folder" (the window's own loader and busy dialog), selects
// every row, sorts by title, and with --tag-title writes that title into
// every file from the tag panel's Go. Prints one line per step with its wall
// time and the peak resident memory so far; the load line also gives the
// longest time the event loop waited (how long the window did not answer).
// Run it with QT_QPA_PLATFORM=offscreen; bench/scale.sh and bench/window.sh do.
#include "core/settings/clsini.h"
#include "ui/dialogs/prompter.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/filelist/filelistcolumns.h"
#include "ui/mainwindow/frmmain.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

/// Answers the folder chooser with the bench folder and every question with
/// Yes; nothing else may come up.
class BenchPrompter : public Prompter {
public:
    explicit BenchPrompter(QString folder) : m_folder(std::move(folder)) {}
    bool askYesNo(QWidget*, const QString&, const QString& text) override
    {
        std::fprintf(stderr, "question answered Yes: %s\n", qPrintable(text));
        return true;
    }
    void inform(QWidget*, const QString&, const QString& text, QMessageBox::Icon) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    QStringList chooseOpenFiles(QWidget*, const QString&, const QString&, const QStringList&) override { return {}; }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return m_folder; }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QStringList&) override { return {}; }
    bool reportError(QWidget*, const QString& message) override
    {
        std::fprintf(stderr, "error report: %s\n", qPrintable(message));
        return false;
    }

private:
    QString m_folder;
};

double PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

/// Lets pending events run (painting, the deferred row insertions).
void Settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

void Report(const char* step, const QElapsedTimer& clock, const QString& extra = {})
{
    std::printf("%-14s %8.3f s  peak RSS %7.1f MB%s%s\n", step, double(clock.nsecsElapsed()) / 1e9, PeakRssMb(),
                extra.isEmpty() ? "" : "  ", qPrintable(extra));
    std::fflush(stdout);
}

/// Measures the longest gap between two turns of the event loop while it runs.
class StallWatch {
public:
    StallWatch()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 gap = m_sinceLast.restart();
            if (gap > m_longest) {
                m_longest = gap;
                m_longestEndedAt = m_sinceStart.elapsed();
            }
        });
        m_sinceLast.start();
        m_sinceStart.start();
        m_timer.start();
    }
    qint64 longestMs() const { return m_longest; }
    /// When the longest wait ended, in milliseconds from the start.
    qint64 longestEndedAtMs() const { return m_longestEndedAt; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    QElapsedTimer m_sinceStart;
    qint64 m_longest = 0;
    qint64 m_longestEndedAt = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lorvane"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: lorvane-window-bench FOLDER [--tag-title TEXT]\n");
        return 2;
    }
    const QString folder = arguments.at(1);
    const qsizetype tagAt = arguments.indexOf(QStringLiteral("--tag-title"));
    const QString newTitle = tagAt > 0 && tagAt + 1 < arguments.size() ? arguments.at(tagAt + 1) : QString();

    // A program folder of its own: no question before a run, no summary after.
    QTemporaryDir programFolder;
    QFile settings(programFolder.filePath(QStringLiteral("settings.ini")));
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    settings.write("[DIALOGS]\r\ntagging_process=0\r\ntagging_summary=0\r\n");
    settings.close();

    std::printf("baseline       peak RSS %7.1f MB\n", PeakRssMb());
    clsINI ini;
    BenchPrompter prompter(folder);
    frmMain window(ini, programFolder.path() + QStringLiteral("/"), prompter);
    window.show();
    Settle();
    std::printf("window shown   peak RSS %7.1f MB\n", PeakRssMb());

    QElapsedTimer clock;
    qint64 longestStall = 0;
    qint64 longestStallEnd = 0;
    {
        StallWatch stalls;
        clock.start();
        window.OpenFolder(false);
        Settle();
        longestStall = stalls.longestMs();
        longestStallEnd = stalls.longestEndedAtMs();
    }
    const int rows = window.fileList().view()->model()->rowCount();
    Report("load", clock,
           QStringLiteral("%1 rows, longest wait for the event loop %2 ms (ended %3 s in)")
               .arg(rows)
               .arg(longestStall)
               .arg(double(longestStallEnd) / 1000.0, 0, 'f', 2));

    clock.start();
    window.fileList().selectAllItems();
    Settle();
    Report("select all", clock);

    clock.start();
    window.fileList().sortByColumn(FileListColumns::Title);
    Settle();
    Report("sort by title", clock);

    if (!newTitle.isEmpty()) {
        window.findChild<QComboBox*>(QStringLiteral("cboTags_1"))->setEditText(newTitle);
        clock.start();
        window.findChild<QPushButton*>(QStringLiteral("cmdSApply"))->click();
        Settle();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        Report("tag run", clock, QStringLiteral("%1 files/s (run and panel refresh)").arg(rows / seconds, 0, 'f', 0));
        // The run's own clock, as the command line prints it.
        QFile record(programFolder.filePath(QStringLiteral("tempsummary.bak")));
        if (record.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> lines = record.readAll().trimmed().split('\n');
            std::printf("run record     %s\n", lines.last().trimmed().constData());
        }
        clock.start();
        window.RefreshSelectionPanels(0);
        Report("panel refresh", clock);
    }
    return 0;
}
