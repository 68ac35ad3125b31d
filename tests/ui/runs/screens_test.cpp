/*
 * Draws the tag panel, the rename panel and the tagging summary to PNG files in the screens folder
 * so they can be looked at by eye. The checks only make sure each grab was saved. Three tagged MP3
 * files are written and added to the collection, and their keys feed both panels. The summary
 * reads a record written by hand, with three result lines and an elapsed time.
 */
#include "ui/panels/renamepanel.h"
#include "ui/panels/tagpanel.h"
#include "ui/runs/frmsummary.h"

#include "core/settings/readsetting.h"
#include "ui/runs/runsfixture.h"

#include <QPixmap>

#include <gtest/gtest.h>

using namespace panels_test;

namespace {

// Renders the panels and the summary for a look by eye.
TEST(PanelScreens, RenderTagPanelRenamePanelAndSummary)
{
    ProgramFixture fx;
    QStringList keys;
    for (const char* title : {"Intro", "Second Song", "Finale"}) {
        const QString path = fx.music(QStringLiteral("%1.mp3").arg(QLatin1String(title)));
        ASSERT_TRUE(WriteTaggedMp3(path, QStringLiteral("The Band"), QString::fromLatin1(title)));
        fx.collection.Add(path);
        keys.append(fx.collection.lastIssuedKey());
    }
    const QString folder = ScreensFolder();

    TagPanel tags(fx.ini, fx.collection, fx.prompter);
    // The second pattern carries a long tail, so the picture shows how a long pattern is drawn in
    // a panel 330 pixels wide.
    tags.setPatterns({QStringLiteral("%ar/%al/%tn - %ti")}, QStringLiteral("%ar/%al/%tn - %ti with a rather long tail"));
    tags.RefreshSelection(keys);
    tags.resize(330, 430);
    tags.show();
    EXPECT_TRUE(tags.grab().save(folder + QStringLiteral("/tagpanel.png")));

    RenamePanel rename(fx.ini, fx.collection, fx.prompter, fx.programFolder());
    rename.setSelectionSource([&keys] { return keys; }, [] { return QString(); });
    rename.setPatterns({QStringLiteral("%ar - %ti")}, QStringLiteral("%ar - %ti"));
    rename.UpdateRenamePreview();
    rename.resize(330, 430);
    rename.show();
    EXPECT_TRUE(rename.grab().save(folder + QStringLiteral("/renamepanel.png")));

    const QString record = fx.programFolder() + QStringLiteral("tempsummary.bak");
    // The record has one CRLF-ended line per file in the form path, " - ", an [OK] or [ERROR]
    // marker and a message, and it ends with the elapsed time.
    ASSERT_TRUE(Mp3Builder::WriteFile(record, QByteArrayLiteral(
        "/music/The Band/Intro.mp3 - [OK] File tagged successfully.\r\n"
        "/music/The Band/Second Song.mp3 - [ERROR] DLLError (Permission denied)\r\n"
        "/music/The Band/Finale.mp3 - [OK] File tagged successfully.\r\n"
        "Time elapsed: 1:02.340\r\n")));
    // SummaryDetails is written before frmSummary is built and prepared, so the summary is drawn
    // with its details.
    WriteSetting(fx.ini, Settings::System::SummaryDetails, QStringLiteral("1"));
    frmSummary summary(fx.ini, fx.collection, fx.prompter);
    summary.prepare(RunKind::Tag, record, QStringLiteral("summary_tagging_x"), nullptr);
    summary.show();
    EXPECT_TRUE(summary.grab().save(folder + QStringLiteral("/summary.png")));
}

} // namespace
