#include "ui/panels/renamepanel.h"
#include "ui/runs/runcontroller.h"

#include "core/settings/readsetting.h"
#include "ui/runs/runsfixture.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace panels_test;

namespace {

TEST(RenameRun, ResultEqualsThePreviewAndTheListFollows)
{
    ProgramFixture fx;
    QStringList keys;
    for (const char* title : {"One", "Two"}) {
        // One folder deep, so that the pattern's folder level replaces it
        // inside the temporary folder.
        QDir(fx.musicDir.path()).mkpath(QStringLiteral("old album"));
        const QString path = fx.music(QStringLiteral("old album/track %1.mp3").arg(QLatin1String(title)));
        ASSERT_TRUE(WriteTaggedMp3(path, QStringLiteral("Band"), QString::fromLatin1(title)));
        fx.collection.Add(path);
        keys.append(fx.collection.lastIssuedKey());
    }
    WriteSetting(fx.ini, Settings::Dialogs::RenameProcess, QStringLiteral("1"));
    fx.prompter.yesNoAnswers = {true};

    RenamePanel panel(fx.ini, fx.collection, fx.prompter, fx.programFolder());
    panel.setPatterns({}, QStringLiteral("%ar/%ti"));
    QStringList previews;
    for (const QString& key : keys) {
        panel.setSelectionSource([key] { return QStringList{key}; }, [] { return QString(); });
        panel.UpdateRenamePreview();
        previews.append(panel.findChild<QPlainTextEdit*>(QStringLiteral("txtPreview"))->toPlainText());
    }
    const QStringList oldPaths{fx.collection.item(keys[0])->Filename(), fx.collection.item(keys[1])->Filename()};

    RecordingView view;
    ProgressViewPresenter presenter(view, 0);
    RenameRunController controller(RunEnvironment{fx.ini, fx.collection, fx.prompter, presenter, fx.programFolder(), nullptr});
    QStringList refreshed;
    controller.setRowRefresher([&refreshed](const QString& key) { refreshed.append(key); });
    ASSERT_EQ(controller.Go(keys, panel.renamePattern()), GoOutcome::Ran);

    ASSERT_EQ(fx.prompter.questions.size(), 1);
    EXPECT_EQ(fx.prompter.questions[0].title, QStringLiteral("Confirm renaming process"));
    EXPECT_EQ(fx.prompter.questions[0].text, QStringLiteral("Do you want to rename selected files?"));
    const QStringList lines = LinesOf(fx.programFolder() + QStringLiteral("tempsummary.bak"));
    ASSERT_EQ(lines.size(), 3);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(previews[i], fx.musicDir.path() + QStringLiteral("/Band/") + (i == 0 ? "One" : "Two") + ".mp3");
        EXPECT_EQ(fx.collection.item(keys[i])->Filename(), previews[i]);
        EXPECT_TRUE(QFile::exists(previews[i]));
        EXPECT_FALSE(QFile::exists(oldPaths[i]));
        EXPECT_EQ(fx.collection.keyOfPath(previews[i]), keys[i]);
        EXPECT_FALSE(fx.collection.containsPath(oldPaths[i]));
        EXPECT_EQ(lines[i], previews[i] + QStringLiteral(" - [OK] File moved/renamed successfully."));
    }
    EXPECT_EQ(view.files, oldPaths);
    // The folder left empty is gone (the panel's default).
    EXPECT_FALSE(QDir(fx.music(QStringLiteral("old album"))).exists());
    EXPECT_EQ(view.newPaths, previews);
    EXPECT_EQ(refreshed, keys);
}

} // namespace
