// The window's Go gives every case of the shared run table the result line
// that the command line gives it: both run the same per-file operations.

#include "ui/runs/runcontroller.h"

#include "core/settings/readsetting.h"
#include "support/mp3builder.h"
#include "support/runcases.h"
#include "ui/runs/runsfixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace panels_test;

namespace {

std::unique_ptr<RunController> ControllerFor(RunKind kind, const RunEnvironment& environment)
{
    if (kind == RunKind::Tag)
        return std::make_unique<TagRunController>(environment, std::function<ManualValues()>());
    return std::make_unique<RenameRunController>(environment);
}

} // namespace

TEST(RunControllerOutcomes, EachCaseGivesTheLineOfTheTable)
{
    for (const RunCases::Case& c : RunCases::All()) {
        if (c.fault == RunCases::Fault::ReadOnlyForNobody)
            continue;  // the command-line tests run that one as user 65534
        SCOPED_TRACE(c.name);
        ProgramFixture fx;
        const QString root = fx.musicDir.path();
        ASSERT_TRUE(RunCases::LayOut(c, root));
        fx.collection.Add(RunCases::OldPath(root));
        const QString key = fx.collection.lastIssuedKey();
        const QByteArray before = Mp3Builder::ReadFile(RunCases::OldPath(root));
        RunCases::AfterLoading(c, fx.collection, key, root);
        fx.prompter.yesNoAnswers = {true, true};

        RecordingView view;
        ProgressViewPresenter presenter(view, 0);
        const auto controller = ControllerFor(
            c.kind, RunEnvironment{fx.ini, fx.collection, fx.prompter, presenter, fx.programFolder(), nullptr});
        controller->setSummaryShower([](RunKind, const QString&, const QString&) {});
        const QString pattern = c.kind == RunKind::Rename ? RunCases::kRenamePattern : QString();
        ASSERT_EQ(controller->Go({key}, pattern), GoOutcome::Ran);

        const QStringList lines = LinesOf(controller->lastRecordPath());
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], RunCases::ExpectedLine(c, root, key)) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Time elapsed: ")));
        EXPECT_EQ(view.files, QStringList{c.fault == RunCases::Fault::KeyNotInList ? key : RunCases::OldPath(root)});
        if (c.kind == RunKind::Rename && c.succeeds) {
            EXPECT_EQ(view.newPaths, QStringList{RunCases::NewPath(root)});
            EXPECT_EQ(fx.collection.keyOfPath(RunCases::NewPath(root)), key);
        }
        if (!c.succeeds && c.fault != RunCases::Fault::FileReplacedByFolder) {
            EXPECT_EQ(Mp3Builder::ReadFile(RunCases::OldPath(root)), before);
        }
    }
}
