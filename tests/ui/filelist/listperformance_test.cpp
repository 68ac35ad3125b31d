// A measurement, not a test: run it with
//   QT_QPA_PLATFORM=offscreen ./build/ui-tests --gtest_also_run_disabled_tests
//   --gtest_filter='FileListPerformance.*'
// It prints how long 100,000 rows take to add, select, sort and scroll.

#include "core/settings/clsini.h"
#include "core/tags/clsid3.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/filelist/filelistcolumns.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ctime>
#include <iostream>

namespace {

// The process's processor time: on a busy machine it says more than the
// clock on the wall.
double cpuMilliseconds()
{
    // Counts the processor time of all the process's threads. For example, tv_sec 2 and tv_nsec
    // 500000000 give 2500 ms.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The processor reading at the last report. Both tests set it just before their first step.
double g_cpuStart = 0;

// Prints the wall time and the processor time since the last call, then restarts both, so each
// printed line covers one step only.
void report(const char* step, QElapsedTimer& timer)
{
    const double cpu = cpuMilliseconds();
    std::cout << step << ": " << timer.elapsed() << " ms (processor " << qRound(cpu - g_cpuStart) << " ms)"
              << std::endl;
    g_cpuStart = cpu;
    timer.restart();
}

} // namespace

TEST(FileListPerformance, DISABLED_HundredThousandRows)
{
    constexpr int kRows = 100000;
    // A fixed locale keeps the sort work the same on every machine. The system locale is set back
    // at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir folder;
    clsINI ini;
    ini.Filename = folder.filePath(QStringLiteral("settings.ini"));
    QWidget window;
    window.resize(1200, 800);
    clsCollection collection;
    clsListViewFrontend list(ini, collection, &window);
    list.view()->resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Paths that do not exist: the tags are set by hand, so this measures
    // the list and not the disk.
    QElapsedTimer timer;
    timer.start();
    g_cpuStart = cpuMilliseconds();
    // A fixed seed gives the same titles on every run, so timings can be compared.
    QRandomGenerator random(7);
    for (int i = 0; i < kRows; ++i) {
        // i / 12 puts 12 songs in each album folder. For i = 25 the path is "/nowhere/album 2/2
        // song.mp3".
        const QString key = list.addFile(QStringLiteral("/nowhere/album %1/%2 song.mp3").arg(i / 12).arg(i % 12 + 1));
        clsID3* tag = collection.item(key);
        tag->Title = QStringLiteral("Title %1 part %2").arg(random.bounded(50000)).arg(random.bounded(20));
        tag->Artist = QStringLiteral("Artist %1").arg(i / 120);
        tag->TrackNumber = QString::number(i % 12 + 1);
    }
    report("add 100,000 rows (collection and model)", timer);
    QApplication::processEvents();
    // repaint paints at once, unlike update, so the painting time falls inside this step.
    list.view()->viewport()->repaint();
    report("rows reach the view and paint", timer);
    ASSERT_EQ(list.view()->model()->rowCount(), kRows);

    list.selectAllItems();
    const QStringList selected = list.getSelectedItemsID();
    report("select all and take the selected keys", timer);
    EXPECT_EQ(selected.size(), kRows);

    list.sortByColumn(FileListColumns::Title);
    list.view()->viewport()->repaint();
    report("sort by title (all rows selected) and paint", timer);

    // Sorting by the same column a second time reverses the order, as the step's label says.
    list.sortByColumn(FileListColumns::Title);
    list.view()->viewport()->repaint();
    report("sort by title descending and paint", timer);

    list.sortByColumn(FileListColumns::FileName);
    list.view()->viewport()->repaint();
    report("sort by file name and paint", timer);

    list.sortByDefault();
    report("sort by default", timer);

    list.view()->scrollToBottom();
    list.view()->viewport()->repaint();
    report("scroll to the end and paint", timer);
    QScrollBar* bar = list.view()->verticalScrollBar();
    for (int step = 0; step < 50; ++step) {
        // Steps 0 to 49 move the bar from 0 to 98 percent of its maximum.
        bar->setValue(bar->maximum() * step / 50);
        list.view()->viewport()->repaint();
    }
    report("50 scroll steps with paints", timer);

    EXPECT_EQ(list.getSelectedItemsID().size(), kRows);
    report("selected keys again", timer);

    // Removes the rows selected by selectAllItems above, which is every row, so the list must end
    // empty.
    list.removeSelectedItems();
    report("delete all selected rows", timer);
    EXPECT_EQ(list.count(), 0);
    QLocale::setDefault(QLocale::system());
}

#include "ui/filelist/naturalsort.h"

TEST(FileListPerformance, DISABLED_NaturalOrderOfHundredThousandTexts)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QRandomGenerator random(7);
    QStringList texts;
    for (int i = 0; i < 100000; ++i)
        texts.append(QStringLiteral("Title %1 part %2").arg(random.bounded(50000)).arg(random.bounded(20)));
    QElapsedTimer timer;
    timer.start();
    g_cpuStart = cpuMilliseconds();
    // Widths and keys are each timed as a separate step. Their results are used only for the
    // timing.
    const NaturalWidths widths = NaturalWidthsOf(texts);
    report("widths", timer);
    QStringList keys;
    for (const QString& text : texts)
        keys.append(NaturalKey(text, widths.digitWidth, widths.extensionWidth));
    report("keys", timer);
    const std::vector<int> order = NaturalOrder(texts, true);
    report("whole natural order", timer);
    EXPECT_EQ(order.size(), size_t(texts.size()));
    // With one text no longer pure ASCII, the second run times the path taken when the byte
    // shortcut cannot cover every text.
    texts[0] += QStringLiteral("é");
    timer.restart();
    NaturalOrder(texts, true);
    report("whole natural order, one text not ASCII", timer);
    QLocale::setDefault(QLocale::system());
}
