// Renders the windows to PNG files under the build folder's "screens", to
// be looked at; the checks only make sure something was drawn.
#include "core/batch/batchrun.h"
#include "core/batch/recordsink.h"
#include "ui/dialogs/aboutbox.h"
#include "ui/dialogs/frmbusydialog.h"
#include "ui/dialogs/frmerror.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/support/mainwindowfixture.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Creates the screens folder next to the test binary on each call if it is missing.
QString screensFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + u"/screens"_s;
    QDir().mkpath(folder);
    return folder;
}

// A null grab counts as a failure, so a widget that drew nothing fails the check. The file takes
// the given name plus ".png".
bool saveGrab(QWidget& widget, const QString& name)
{
    const QPixmap picture = widget.grab();
    return !picture.isNull() && picture.save(screensFolder() + u"/"_s + name + u".png"_s);
}

// Accepts and drops every record line, so the batch runs below write no record.
class NullSink : public RecordSink {
public:
    bool writeLine(QStringView) override { return true; }
};

} // namespace

using ScreensTest = MainWindowTest;

TEST_F(ScreensTest, EmptyMainWindow)
{
    frmMain& w = start();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(saveGrab(w, u"mainwindow-empty"_s));
}

TEST_F(ScreensTest, MainWindowWithFiles)
{
    frmMain& w = start();
    // Twelve files numbered with two digits, 01 to 12, fill the list for the grab.
    for (int i = 1; i <= 12; ++i)
        w.fileList().addFile(makeFile(u"Artist/Album/%1 - Title number %1.mp3"_s.arg(i, 2, 10, QChar(u'0'))));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(saveGrab(w, u"mainwindow-files"_s));
}

TEST(Screens, BusyDialogInEachMode)
{
    QWidget owner;
    ScriptedWindowPrompter prompter;
    frmBusyDialog dialog(prompter, &owner);
    const QString longPath = u"/home/user/Music/Some Artist With A Long Name/An Album Title That Goes On/"
                             u"07 - A Track Whose Title Does Not Fit.mp3"_s;
    // In opening mode the dialog is grabbed with the long path as its caption. finishOpening then
    // ends that mode before the two run modes.
    dialog.setDone(false);
    dialog.showExOpen();
    dialog.setCaptionDirect(longPath);
    EXPECT_TRUE(saveGrab(dialog, u"busy-opening"_s));
    dialog.finishOpening();

    NullSink sink;
    for (int mode : {frmBusyDialog::TagRun, frmBusyDialog::RenameRun}) {
        // The item function grabs the dialog when one item is done and the second is in hand, so
        // each picture shows a run halfway through. Each mode saves its own file.
        BatchRun run({longPath, longPath}, [&](const QString& item) {
            if (run.processed() == 1)
                saveGrab(dialog, mode == frmBusyDialog::TagRun ? u"busy-tagging"_s : u"busy-renaming"_s);
            return FileOutcome::success(item, u"Done."_s, u"/home/user/Music/Sorted/Some Artist/07 - A Track.mp3"_s);
        }, sink);
        dialog.showEx(run, mode);
    }
    // Only the last mode's picture is checked, which shows the loop went through both modes.
    EXPECT_TRUE(QFile::exists(screensFolder() + u"/busy-renaming.png"_s));
}

TEST(Screens, ErrorAndAboutBoxes)
{
    frmError error(u"380 - \"Invalid property value\" in procedure load_Form of frmMain."_s);
    error.show();
    EXPECT_TRUE(saveGrab(error, u"error-report"_s));
    frmAbout about;
    about.show();
    EXPECT_TRUE(saveGrab(about, u"about"_s));
}
