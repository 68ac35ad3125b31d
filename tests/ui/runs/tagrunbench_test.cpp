// A tag run over a whole corpus from the GUI, behind the real progress
// dialog, for the files-per-second figure next to `lorvane-cli tag`. It only
// runs when asked:
//   python3 bench/make_corpus.py /tmp/gui-run 10000
//   LORVANE_BENCH_DIR=/tmp/gui-run build/ui-tests --gtest_also_run_disabled_tests
//     --gtest_filter='TagRunBenchmark.*'
#include "ui/panels/tagpanel.h"
#include "ui/runs/busydialogpresenter.h"
#include "ui/runs/runcontroller.h"

#include "core/filelist/fileloader.h"
#include "ui/runs/runsfixture.h"

#include <QComboBox>
#include <QElapsedTimer>

#include <cstdio>
#include <gtest/gtest.h>

using namespace panels_test;

TEST(TagRunBenchmark, DISABLED_TitleOfEveryCorpusFile)
{
    const QString corpus = qEnvironmentVariable("LORVANE_BENCH_DIR");
    if (corpus.isEmpty())
        GTEST_SKIP() << "LORVANE_BENCH_DIR names no corpus";
    ProgramFixture fx;
    FileLoader loader(fx.collection);
    loader.load({corpus});
    const QStringList keys = fx.collection.Keys();
    ASSERT_FALSE(keys.isEmpty());

    TagPanel panel(fx.ini, fx.collection, fx.prompter);
    panel.RefreshSelection(keys);
    panel.findChild<QComboBox*>(QStringLiteral("cboTags_1"))->setEditText(QStringLiteral("New title"));
    BusyDialogPresenter busy(fx.prompter, nullptr);
    TagRunController controller(RunEnvironment{fx.ini, fx.collection, fx.prompter, busy, fx.programFolder(), nullptr},
                                [&panel] { return panel.FillDefaultTagsArray(); });

    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(controller.Go(keys, QString()), GoOutcome::Ran);
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("GUI tag run: %lld files in %.3f s, %.0f files/s\n", static_cast<long long>(keys.size()), seconds,
                keys.size() / seconds);
}
