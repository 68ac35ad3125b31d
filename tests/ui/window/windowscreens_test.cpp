// Renders the finished main window and the dialogs it opens to PNG files
// under the build folder's "screens", to be looked at.
#include "core/patternstore/patternsfile.h"
#include "core/tags/coverart.h"
#include "support/journaltesting.h"
#include "ui/window/windowfixture.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace window_test;

namespace {

// Returns false when the grab is empty or the PNG cannot be written, so each test's EXPECT_TRUE
// reports a missing picture rather than passing silently.
bool saveGrab(QWidget& widget, const QString& name)
{
    // The folder sits beside the test executable. mkpath also succeeds when the folder is already
    // there, so every test can call this.
    const QString folder = QCoreApplication::applicationDirPath() + u"/screens"_s;
    QDir().mkpath(folder);
    // The picture shows the window as it settles: pending layouts first.
    QCoreApplication::processEvents();
    const QPixmap picture = widget.grab();
    return !picture.isNull() && picture.save(folder + u"/"_s + name + u".png"_s);
}

// A record sleeve: a gradient with a disc on it, as a front cover.
QByteArray SleevePng()
{
    // The picture is 300 by 300. It holds a dark disc of radius 110 with a light centre of radius
    // 36, both centred at (150, 150), over a diagonal gradient.
    QImage sleeve(300, 300, QImage::Format_RGB32);
    QPainter painter(&sleeve);
    QLinearGradient gradient(0, 0, 300, 300);
    gradient.setColorAt(0, QColor(0x1d, 0x4e, 0x89));
    gradient.setColorAt(1, QColor(0xf2, 0x8f, 0x3b));
    painter.fillRect(sleeve.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(150, 150), 110, 110);
    painter.setBrush(QColor(0xf4, 0xe2, 0xc4));
    painter.drawEllipse(QPoint(150, 150), 36, 36);
    painter.end();
    // The PNG is encoded into memory rather than to a file, so the bytes can go straight into each
    // file's APIC frame with the mime type "image/png".
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sleeve.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class WindowScreensTest : public WindowTest {
protected:
    // The settings are written before start() because the window reads them as it starts. The
    // settings choose the tag and rename patterns used for the pictures.
    frmMain& loadedWindow()
    {
        writeSettings({u"[TAGGING]"_s, u"selected_pattern=%ar - %ti"_s, u"manual_edit=1"_s, u"[RENAME]"_s,
                       u"selected_pattern=%ar/%tn %ti"_s, u"[DIALOGS]"_s, u"tagging_summary=1"_s});
        // The album's files share a front cover, which the cover box shows.
        AttachedPicture sleeve;
        sleeve.mime = "image/png";
        sleeve.bytes = SleevePng();
        const QStringList titles = {u"One"_s, u"Two"_s, u"Three"_s};
        // Unlike writeThreeFiles, these files carry no ID3v1 tag, and they all share the same
        // cover. For example, i = 0 gives "music/01 One.mp3".
        for (int i = 0; i < 3; ++i) {
            const QByteArray bytes =
                Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TPE1", u"Old Artist"), Mp3Builder::TextFrame("TIT2", titles[i]),
                                      {"APIC", ApicData(sleeve, 3)}})
                + Mp3Builder::SilentMpegFrames(4);
            QDir().mkpath(musicFolder());
            EXPECT_TRUE(Mp3Builder::WriteFile(pathOf(u"music/0%1 %2.mp3"_s.arg(i + 1).arg(titles[i])), bytes));
        }
        frmMain& w = start();
        w.show();
        m_prompter.folderAnswers.append(musicFolder());
        find<QAction>("mnuOpenFolder")->trigger();
        // The resize comes after the folder is opened, so every picture has the design size
        // whatever bounds the window started with. Selecting all rows makes the panels show the
        // three files.
        w.resize(frmMain::kDesignSize);
        selectAll();
        return w;
    }
};

TEST_F(WindowScreensTest, BothModesWithALoadedFolder)
{
    frmMain& w = loadedWindow();
    // Waiting for the window to be exposed keeps grab() from capturing a window that is not yet on
    // screen. The rename-mode picture is taken after the action switches panels.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(saveGrab(w, u"window-tagmode"_s));
    find<QAction>("mnuRenameMode")->trigger();
    EXPECT_TRUE(saveGrab(w, u"window-renamemode"_s));
}

TEST_F(WindowScreensTest, PatternManagerAndSummaryOverTheWindow)
{
    // The patterns file is written before the window starts, so the manager opens with these three
    // patterns listed.
    ASSERT_TRUE(WritePatternList(PatternsFilePath(programFolder()),
                                 {u"%ar - %ti"_s, u"%tn %ti"_s, u"%ar/%al/%tn %ti"_s})
                    .ok());
    frmMain& w = loadedWindow();
    bool managerSaved = false;
    // The watcher polls every 10 ms while the dialog runs its own modal loop, so the grab happens
    // inside the button click. Afterwards the watcher rejects the dialog, which lets mouseClick
    // return before managerSaved is checked.
    ModalWatcher manager("frmPatternsRename", [&](QDialog& dialog) { managerSaved = saveGrab(dialog, u"window-patternmanager"_s); });
    find<QAction>("mnuRenameMode")->trigger();
    QTest::mouseClick(find<QPushButton>("cmdRenamePattern"), Qt::LeftButton);
    EXPECT_TRUE(managerSaved);

    find<QAction>("mnuTagMode")->trigger();
    bool summarySaved = false;
    ModalWatcher summary("frmSummary", [&](QDialog& dialog) { summarySaved = saveGrab(dialog, u"window-summary"_s); });
    QTest::mouseClick(find<QPushButton>("cmdSApply"), Qt::LeftButton);
    EXPECT_TRUE(summarySaved);
    // After the summary dialog is closed, the window is still in mode 0, the mode it was in when
    // the button was clicked.
    EXPECT_EQ(w.mode(), 0);
}

TEST_F(WindowScreensTest, RunHistoryAfterATagAndARenameRun)
{
    // The journal is held for the whole test, so it outlives both runs and the opening of the
    // history dialog.
    const TemporaryJournal journal;
    loadedWindow();
    // With no action given, this watcher only rejects every frmSummary dialog that opens, in the
    // tag run and in the rename run alike, so neither click blocks.
    ModalWatcher summaries("frmSummary");
    QTest::mouseClick(find<QPushButton>("cmdSApply"), Qt::LeftButton);
    find<QAction>("mnuRenameMode")->trigger();
    selectAll();
    QTest::mouseClick(find<QPushButton>("cmdRApply"), Qt::LeftButton);

    bool historySaved = false;
    ModalWatcher history("frmRunHistory", [&](QDialog& dialog) { historySaved = saveGrab(dialog, u"window-runhistory"_s); });
    find<QAction>("mnuRunHistory")->trigger();
    EXPECT_TRUE(historySaved);
}
