/*
 * Drives the main window's loading paths from start to finish: open and add for files and folders
 * from menus, pop-up entries and direct calls, aborting through the busy dialog, and drag-and-drop
 * of a URI list. The MainWindowTest fixture provides start(), helpers for files and settings, and
 * m_prompter, whose queued answers decide what each chooser or question returns. LoadingTest adds
 * a small music tree and, through watch(), records the busy dialog's title at each loaded file and
 * the mode of each panel refresh. Checks look at the collection's order of names, the list count,
 * stored settings and the status bar's load report.
 */
#include "ui/dialogs/frmbusydialog.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/mainwindow/clspopmenu.h"
#include "ui/support/mainwindowfixture.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Lists base names in the collection's key order, which is the order the tests expect the files to
// have been added in.
QStringList fileNamesOf(frmMain& w)
{
    QStringList names;
    clsCollection& collection = w.collection();
    for (const QString& key : collection.Keys())
        names.append(QFileInfo(collection.item(key)->Filename()).fileName());
    return names;
}

} // namespace

class LoadingTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // Two MP3s whose extensions differ in case, one non-MP3 that no load should take, and one
        // MP3 in a subfolder that a folder load reaches.
        makeFile(u"music/b.mp3"_s);
        makeFile(u"music/A.MP3"_s);
        makeFile(u"music/notes.txt"_s);
        makeFile(u"music/sub/c.mp3"_s);
    }

    /// What the busy dialog looked like while each file was added.
    QStringList busyTitles;
    // The mode passed with each selectionPanelsRefreshed signal, in order.
    QList<int> refreshed;

    // Call after start() and before the load. The busy dialog is looked up by object name at each
    // fileLoaded, and "(none)" is recorded when it is missing or hidden.
    void watch(frmMain& w)
    {
        QObject::connect(&w, &frmMain::fileLoaded, [this, &w] {
            auto* busy = w.findChild<frmBusyDialog*>(u"frmBusyDialog"_s);
            busyTitles.append(busy && busy->isVisible() ? busy->windowTitle() : u"(none)"_s);
        });
        QObject::connect(&w, &frmMain::selectionPanelsRefreshed, [this](int mode) { refreshed.append(mode); });
    }
};

TEST_F(LoadingTest, OpenFolderFromTheMenuLoadsBehindTheBusyDialog)
{
    frmMain& w = start();
    watch(w);
    m_prompter.folderAnswers = {pathOf(u"music"_s)};
    // The prompter answers the folder chooser with music, so the menu action loads it without a
    // real dialog.
    find<QAction>("mnuOpenFolder")->trigger();

    // notes.txt is left out, the subfolder's c.mp3 is taken in, and A.MP3 comes before b.mp3.
    EXPECT_EQ(fileNamesOf(w), QStringList({u"A.MP3"_s, u"b.mp3"_s, u"c.mp3"_s}));
    EXPECT_EQ(w.fileList().count(), 3);
    // The busy dialog showed the same title for all three files and is destroyed once the load
    // ends.
    EXPECT_EQ(busyTitles, QStringList(3, u"Opening Files..."_s));
    EXPECT_EQ(w.findChild<frmBusyDialog*>(), nullptr) << "the dialog is gone after the load";
    EXPECT_EQ(stored(u"SYSTEM"_s, u"last_directory"_s), pathOf(u"music"_s));
    // One panel refresh, in mode 0, for the whole load rather than one per file.
    EXPECT_EQ(refreshed, QList<int>({0}));
    EXPECT_EQ(w.statusBar()->currentMessage(), u"3 files added."_s);
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(LoadingTest, ARecoveryCopyOfAnotherUserIsNamedInTheLoadsReport)
{
    // Its name is a recovery copy's; user 65534 made it (root gives it to them).
    const QString copy = makeFile(u"music/.lorvane-recover-803-1f2e"_s, "planted");
    // If chown fails the test stops here, because the report it checks could not appear.
    ASSERT_EQ(::chown(QFile::encodeName(copy).constData(), 65534, 65534), 0)
        << "the tests run as root, who can give a file to another user";
    frmMain& w = start();
    m_prompter.folderAnswers = {pathOf(u"music"_s)};
    find<QAction>("mnuOpenFolder")->trigger();

    // The copy is not counted among the three files; the report names its full path after the
    // count.
    EXPECT_EQ(w.statusBar()->currentMessage(),
              u"3 files added. A recovery copy made by another user was left alone: "_s + copy + u"."_s);
    EXPECT_TRUE(QFile::exists(copy));
    // A screenshot of the report; whether the save succeeds is not checked.
    w.grab().save(QCoreApplication::applicationDirPath() + u"/screens/load-report-foreign-copy.png"_s);
}

TEST_F(LoadingTest, OpenEmptiesTheListAndAddKeepsItWithoutDuplicates)
{
    frmMain& w = start();
    // x.mp3 from another folder is already listed, so the first open must drop it.
    w.fileList().addFile(makeFile(u"other/x.mp3"_s));

    // Three queued folder answers, used in this order, one for each OpenFolder call.
    m_prompter.folderAnswers = {pathOf(u"music/sub"_s), pathOf(u"music"_s), pathOf(u"music"_s)};
    // false opens: the list is emptied before music/sub is loaded.
    w.OpenFolder(false);
    EXPECT_EQ(fileNamesOf(w), QStringList({u"c.mp3"_s}));
    w.OpenFolder(true);
    // true adds: music's files follow c.mp3, and sub/c.mp3, reached again through music, is not
    // added a second time.
    EXPECT_EQ(fileNamesOf(w), QStringList({u"c.mp3"_s, u"A.MP3"_s, u"b.mp3"_s}));
    w.OpenFolder(true);
    // Adding the same folder again adds nothing.
    EXPECT_EQ(w.fileList().count(), 3);
}

TEST_F(LoadingTest, OpenFilesRemembersTheirFolder)
{
    frmMain& w = start();
    // One open-files answer holding two paths, b.mp3 before A.MP3.
    m_prompter.openFilesAnswers = {{pathOf(u"music/b.mp3"_s), pathOf(u"music/A.MP3"_s)}};
    find<QAction>("mnuOpenFiles")->trigger();
    EXPECT_EQ(fileNamesOf(w), QStringList({u"b.mp3"_s, u"A.MP3"_s})) << "in the order chosen";
    // The folder of the chosen files is stored as last_directory.
    EXPECT_EQ(stored(u"SYSTEM"_s, u"last_directory"_s), pathOf(u"music"_s));
    ASSERT_FALSE(m_prompter.lastFilters.isEmpty());
    // The first filter offered covers MP3 files and both playlist kinds.
    EXPECT_EQ(m_prompter.lastFilters.first(), u"All supported files (*.mp3 *.m3u *.m3u8)"_s);
}

TEST_F(LoadingTest, CancelChangesNothingButRefreshes)
{
    frmMain& w = start();
    watch(w);
    w.fileList().addFile(makeFile(u"other/x.mp3"_s));
    // The settings file as raw bytes, to show that cancelled choosers write nothing.
    const QByteArray before = settingsBytes();
    // No answers are queued, so both choosers come back cancelled.
    w.OpenFiles(false);
    w.OpenFolder(false);
    EXPECT_EQ(w.fileList().count(), 1);
    EXPECT_EQ(settingsBytes(), before);
    // Each cancelled call still refreshes the panels once, in mode 0.
    EXPECT_EQ(refreshed, QList<int>({0, 0}));
}

TEST_F(LoadingTest, ChoosersStartInTheLastOrTheDefaultFolder)
{
    const QString last = pathOf(u"music"_s);
    const QString fallback = pathOf(u"music/sub"_s);
    // With open_last_used_folder=1 the chooser starts in last_directory rather than
    // default_folder.
    writeSettings({u"[GENERAL]"_s, u"open_last_used_folder=1"_s, u"default_folder="_s + fallback, u"[SYSTEM]"_s,
                   u"last_directory="_s + last});
    frmMain& w = start();
    w.OpenFolder(true);
    ASSERT_EQ(m_prompter.asked.size(), 1);
    // The prompter records each chooser's start folder as its text.
    EXPECT_EQ(m_prompter.asked.last().text, last);

    // The settings are rewritten while the window runs, and the next chooser reads
    // open_last_used_folder=0 and starts in default_folder.
    writeSettings({u"[GENERAL]"_s, u"open_last_used_folder=0"_s, u"default_folder="_s + fallback, u"[SYSTEM]"_s,
                   u"last_directory="_s + last});
    w.OpenFiles(true);
    EXPECT_EQ(m_prompter.asked.last().text, fallback);
}

TEST_F(LoadingTest, AbortAnsweredYesStopsTheLoadAndKeepsWhatWasAdded)
{
    frmMain& w = start();
    // The single queued yes is the answer to the abort question.
    m_prompter.yesNoAnswers = {true};
    int added = 0;
    // Escape on the busy dialog right after the first file is added brings up the abort question.
    QObject::connect(&w, &frmMain::fileLoaded, [&] {
        if (++added == 1)
            QTest::keyClick(w.findChild<frmBusyDialog*>(), Qt::Key_Escape);
    });
    m_prompter.folderAnswers = {pathOf(u"music"_s)};
    w.OpenFolder(false);

    ASSERT_EQ(m_prompter.questionTexts(), QStringList({u"Do you want to abort the process?"_s}));
    EXPECT_EQ(m_prompter.asked.last().title, u"Abort process"_s);
    // Yes stops the load but keeps the one file already added.
    EXPECT_EQ(w.fileList().count(), 1);
    EXPECT_TRUE(w.statusBar()->currentMessage().contains(u"Loading aborted."_s));
}

TEST_F(LoadingTest, AbortAnsweredNoLetsTheLoadGoOn)
{
    frmMain& w = start();
    m_prompter.yesNoAnswers = {false};
    int added = 0;
    QObject::connect(&w, &frmMain::fileLoaded, [&] {
        if (++added == 1)
            QTest::keyClick(w.findChild<frmBusyDialog*>(), Qt::Key_Escape);
    });
    m_prompter.folderAnswers = {pathOf(u"music"_s)};
    w.OpenFolder(false);
    // No lets all three files load after the single question.
    EXPECT_EQ(m_prompter.questionTexts().size(), 1);
    EXPECT_EQ(w.fileList().count(), 3);
}

TEST_F(LoadingTest, DropOfAUriListLoadsItemsInTheirOrder)
{
    frmMain& w = start();
    watch(w);
    w.show();
    const QByteArray before = settingsBytes();

    // The mime data belongs to the test, not to the events, and is deleted after both events are
    // done.
    auto* mime = new QMimeData;
    // A local folder, a remote URL and a local file; the remote URL is not loaded.
    mime->setUrls({QUrl::fromLocalFile(pathOf(u"music/sub"_s)), QUrl(u"https://example.org/x.mp3"_s),
                   QUrl::fromLocalFile(pathOf(u"music/b.mp3"_s))});
    ASSERT_TRUE(mime->hasFormat(u"text/uri-list"_s));
    QWidget* viewport = w.fileList().view()->viewport();
    const QPointF centre = QRectF(viewport->rect()).center();

    // As in a real drag, the drag-enter must be accepted before the drop is delivered.
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());

    // The load caused by the drop is waited for rather than checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.fileList().count() == 2; }));
    // Items keep the drop's order: the folder's c.mp3 first, then b.mp3.
    EXPECT_EQ(fileNamesOf(w), QStringList({u"c.mp3"_s, u"b.mp3"_s}));
    EXPECT_EQ(busyTitles, QStringList(2, u"Opening Files..."_s));
    EXPECT_EQ(settingsBytes(), before) << "a drop writes no setting";
    EXPECT_TRUE(refreshed.isEmpty()) << "a drop does not refresh the panels";
    delete mime;
}

TEST_F(LoadingTest, DropWithoutFilesIsRefused)
{
    frmMain& w = start();
    QMimeData mime;
    mime.setText(u"just text"_s);
    QWidget* viewport = w.fileList().view()->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Events start out accepted, so the flag is cleared first; only the viewport's handler can set
    // it again.
    enter.ignore();
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(LoadingTest, EmptyListPopupOffersTheAddCommands)
{
    frmMain& w = start();
    w.show();
    // The list's signal is emitted directly with a global point, and the window answers by showing
    // the mp3Menu-f pop-up.
    Q_EMIT w.fileList().emptyListContextMenuRequested(w.mapToGlobal(QPoint(50, 80)));
    QMenu* menu = w.popMenus().menu(u"mp3Menu-f"_s);
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    m_prompter.folderAnswers = {pathOf(u"music/sub"_s)};
    // The pop-up's folder entry adds through the same chooser as the menus.
    w.popMenus().entry(u"mnuAddMenu_LVW(1)"_s)->trigger();
    EXPECT_EQ(fileNamesOf(w), QStringList({u"c.mp3"_s}));
}
