/*
 * Drives the file list through the real widget with simulated mouse and key events, then checks
 * the view, the emitted signals and the tag files on disk. Each test starts from the fixture's
 * shown and active window holding four MP3 files, where file i has artist "Artist i" and title
 * "Title i", so row i shows file i until a test deletes rows. Written tags are read back with
 * clsID3 and, when python3 with mutagen is available, by a second reader. Signals are counted with
 * QSignalSpy: statusMessage for write progress and selectionChangedByUser for panel refreshes. A
 * UrlCatcher takes over file URLs, so the row menu's open command starts no external program.
 */
#include "listfixture.h"

#include "core/settings/readsetting.h"
#include "core/tags/clsid3.h"
#include "ui/filelist/filelistcolumns.h"
#include "ui/support/markingtranslator.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QUrl>

using namespace FileListColumns;

namespace {

/// Takes the URLs the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // URLs in the order the desktop services handed them over.
    QList<QUrl> urls;
public Q_SLOTS:
    // The slot name must stay "open", because setUrlHandler in RowMenuCommands names it as a
    // string and Qt looks the slot up by that name.
    void open(const QUrl& url) { urls.append(url); }
};

/// The title mutagen reads from a file ("" when it cannot).
QString mutagenTitle(const QString& path)
{
    // A separate interpreter reads the tag, so the check does not depend on clsID3 reading back
    // what it wrote itself.
    QProcess python;
    python.start(u"/usr/bin/python3"_qs,
                 {u"-c"_qs, u"import sys\nfrom mutagen.id3 import ID3\nprint(ID3(sys.argv[1])['TIT2'].text[0])"_qs, path});
    // A timeout after 30 s, a missing module or a missing TIT2 frame (the script then exits
    // nonzero) all give an empty result, and the caller skips the check.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    // trimmed() drops the newline that print adds.
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

class ListInteractions : public ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        // The window must be active: key events to the editor and the focus change in
        // FocusLeavingTheEditorWritesTheCell need it.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Four files, "song 0.mp3" to "song 3.mp3", with distinct artists and titles and no track
        // number.
        for (int i = 0; i < 4; ++i)
            paths.append(writeMp3(u"song %1.mp3"_qs.arg(i), u"Artist %1"_qs.arg(i), u"Title %1"_qs.arg(i)));
        // keys[i] belongs to paths[i] and starts out in row i.
        keys = addFiles(paths);
    }

    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        // cellCentre gives viewport coordinates, so the click goes to the viewport and not to the
        // view.
        QTest::mouseClick(view()->viewport(), button, modifiers, cellCentre(row, column));
    }

    /// The open cell editor, or null.
    QLineEdit* editor() const
    {
        // The editor is found by its object name. Only a visible one counts, so a hidden line edit
        // is treated as a closed editor.
        for (QLineEdit* line : view()->findChildren<QLineEdit*>(u"txtListItemRename"_qs)) {
            if (line->isVisible())
                return line;
        }
        return nullptr;
    }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        // Rows come in the order of getSelectedItemsID and are looked up again on each call, so
        // they stay right after rows are removed.
        for (const QString& key : list->getSelectedItemsID())
            rows.append(list->rowOfKey(key));
        return rows;
    }

    static QString titleInFile(const QString& path)
    {
        // Each call reads the file from disk again, so it shows what was written and not what the
        // list holds.
        clsID3 tag;
        tag.setFilename(path);
        return tag.Title;
    }

    QStringList paths;
    QStringList keys;
};

} // namespace

// The editor opens only when a row that is already selected is clicked again. It opens on the
// column of that second click, even when the first click was on another column.
TEST_F(ListInteractions, SecondClickOnARowOpensTheEditorOnTheClickedCell)
{
    click(0, Title);
    EXPECT_EQ(editor(), nullptr) << "the first click only selects";
    EXPECT_EQ(selectedRows(), QList<int>{0});
    click(1, Title);
    EXPECT_EQ(editor(), nullptr);
    click(1, Artist);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), u"Artist 1"_qs);
    EXPECT_EQ(editor()->selectedText(), u"Artist 1"_qs);
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(editor(), nullptr);

    // The file name and folder columns never open an editor.
    click(1, FileName);
    EXPECT_EQ(editor(), nullptr) << "file names are not edited in the list";
    click(1, Path);
    EXPECT_EQ(editor(), nullptr) << "nor folders";
}

TEST_F(ListInteractions, EnterWritesTheFileAndMovesDown)
{
    QSignalSpy messages(list.get(), &clsListViewFrontend::statusMessage);
    QSignalSpy refreshes(list.get(), &clsListViewFrontend::selectionChangedByUser);
    click(0, Title);
    click(0, Title);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), u"Nouveau titre"_qs);
    // The count is taken after both clicks, so the check at the end counts only refreshes that
    // come from Return.
    const int refreshesBefore = int(refreshes.count());
    QTest::keyClick(editor(), Qt::Key_Return);

    EXPECT_EQ(titleInFile(paths[0]), u"Nouveau titre"_qs);
    clsID3 written;
    written.setFilename(paths[0]);
    EXPECT_EQ(written.Artist, u"Artist 0"_qs) << "only the edited field changes";
    // Runs only when mutagen can read the file. Otherwise the clsID3 checks above stand alone.
    const QString independent = mutagenTitle(paths[0]);
    if (!independent.isEmpty()) {
        EXPECT_EQ(independent, u"Nouveau titre"_qs);
    }
    EXPECT_EQ(cell(0, Title), u"Nouveau titre"_qs);
    // "Tagging..." comes just before the last message, and the success text comes last.
    ASSERT_GE(messages.count(), 2);
    EXPECT_EQ(messages[messages.count() - 2][0].toString(), u"Tagging..."_qs);
    EXPECT_EQ(messages.last()[0].toString(), u"Tags successfully written to the file."_qs);

    // The editor moved one row down, same column, that row alone selected.
    ASSERT_NE(editor(), nullptr);
    // After the write the editor reopens on the next row in the same column, with its whole text
    // selected, so typing replaces it.
    EXPECT_EQ(editor()->text(), u"Title 1"_qs);
    EXPECT_EQ(editor()->selectedText(), u"Title 1"_qs);
    EXPECT_EQ(selectedRows(), QList<int>{1});
    EXPECT_EQ(view()->currentIndex().row(), 1);
    EXPECT_GT(refreshes.count(), refreshesBefore);

    // Escape after typing leaves the file and the cell alone.
    QTest::keyClicks(editor(), u"discarded"_qs);
    // Escape throws away the typed text. Neither the file nor the model changes.
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(titleInFile(paths[1]), u"Title 1"_qs);
    EXPECT_EQ(cell(1, Title), u"Title 1"_qs);
}

TEST_F(ListInteractions, EnterOnTheLastRowWritesAndCloses)
{
    // editCell opens the editor with no clicks. Row 3 is the last row, so Enter has no row below
    // to move to and closes the editor.
    list->editCell(3, Album);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), u"Last album"_qs);
    // The keypad Enter key acts like Return.
    QTest::keyClick(editor(), Qt::Key_Enter);
    EXPECT_EQ(editor(), nullptr);
    clsID3 written;
    written.setFilename(paths[3]);
    EXPECT_EQ(written.Album, u"Last album"_qs);
}

TEST_F(ListInteractions, TheWritesStatusMessagesComeFromTheTranslation)
{
    // The expected texts are the marked forms under the context clsListViewFrontend. So the
    // messages must pass through translation with that context; fixed English strings would fail
    // here.
    const MarkingTranslator translation;
    QSignalSpy messages(list.get(), &clsListViewFrontend::statusMessage);
    list->editCell(2, Album);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), u"Other album"_qs);
    QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_GE(messages.count(), 2);
    EXPECT_EQ(messages[messages.count() - 2][0].toString().toStdString(),
              MarkingTranslator::marked("clsListViewFrontend", u"Tagging..."_qs).toStdString());
    EXPECT_EQ(messages.last()[0].toString().toStdString(),
              MarkingTranslator::marked("clsListViewFrontend", u"Tags successfully written to the file."_qs)
                  .toStdString());
}

TEST_F(ListInteractions, HoldingEnterWritesOnce)
{
    list->editCell(0, Title);
    ASSERT_NE(editor(), nullptr);
    editor()->setText(u"Once"_qs);
    // A press with no release stands for a held key. This first press writes "Once" and moves the
    // editor to row 1.
    QTest::keyPress(editor(), Qt::Key_Return);  // no release: the key is held
    ASSERT_NE(editor(), nullptr);
    editor()->setText(u"Twice"_qs);
    // The fifth argument marks this as an auto-repeat event, like the ones a held key sends.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_qs, true);
    QApplication::sendEvent(editor(), &repeat);
    // A second press that is not a repeat, arriving before any release, must not write "Twice"
    // either.
    QTest::keyPress(editor(), Qt::Key_Return);
    EXPECT_EQ(titleInFile(paths[0]), u"Once"_qs);
    EXPECT_EQ(titleInFile(paths[1]), u"Title 1"_qs) << "Enter held or pressed again while held writes nothing";
    // The release makes Enter work again, so the next click writes row 1.
    QTest::keyRelease(editor(), Qt::Key_Return);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(titleInFile(paths[1]), u"Twice"_qs) << "after the release Enter works again";
}

TEST_F(ListInteractions, FocusLeavingTheEditorWritesTheCell)
{
    // The line edit has the window as its parent, so it is destroyed together with the window in
    // TearDown.
    auto* other = new QLineEdit(window.get());
    window->layout()->addWidget(other);
    QSignalSpy refreshes(list.get(), &clsListViewFrontend::selectionChangedByUser);
    list->editCell(2, Genre);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), u"Jazz"_qs);
    // Moving focus away commits the edit. processEvents lets the editor close and the write finish
    // before the checks run.
    other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(editor(), nullptr);
    clsID3 written;
    written.setFilename(paths[2]);
    EXPECT_EQ(written.Genre, u"Jazz"_qs);
    EXPECT_EQ(written.Title, u"Title 2"_qs);
    // Exactly one refresh for the commit. The editCell call before it emits none.
    EXPECT_EQ(refreshes.count(), 1) << "a commit refreshes the panels";
}

TEST_F(ListInteractions, AFailedWriteSaysSoAndShowsTheFile)
{
    QSignalSpy messages(list.get(), &clsListViewFrontend::statusMessage);
    list->editCell(1, Title);
    ASSERT_NE(editor(), nullptr);
    editor()->setText(u"Never written"_qs);
    // Deleting the file makes the write fail.
    ASSERT_TRUE(QFile::remove(paths[1]));
    QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_FALSE(messages.isEmpty());
    const QString message = messages.last()[0].toString();
    EXPECT_NE(message, u"Tags successfully written to the file."_qs);
    EXPECT_FALSE(message.isEmpty());
    // The message must be meant for a person, with no raw "[ERROR]" marker in it.
    EXPECT_FALSE(message.contains(u"[ERROR]"_qs)) << message.toStdString();
    EXPECT_EQ(cell(1, Title), u"Title 1"_qs) << "the row does not show a value the file lacks";
}

TEST_F(ListInteractions, DeleteRemovesRowsAfterTheOptionalQuestion)
{
    // Rows are selected through the selection model, so only the Delete key's release can emit
    // selectionChangedByUser.
    const auto selectRows = [&](const QList<int>& rows) {
        view()->selectionModel()->clearSelection();
        for (const int row : rows)
            view()->selectionModel()->select(view()->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    QSignalSpy refreshes(list.get(), &clsListViewFrontend::selectionChangedByUser);

    selectRows({0, 2});
    // keyClick sends a press and then a release. The expected refresh comes from the release.
    QTest::keyClick(view(), Qt::Key_Delete);
    EXPECT_EQ(prompter.asked, 0) << "no question by default";
    EXPECT_EQ(list->keysInDisplayOrder(), (QStringList{keys[1], keys[3]}));
    // The row also leaves the collection, but the file stays on disk.
    EXPECT_FALSE(collection.Exists(keys[0]));
    EXPECT_TRUE(QFile::exists(paths[0])) << "the file on disk stays";
    EXPECT_EQ(refreshes.count(), 1) << "the release of Delete refreshes";

    // With DIALOGS/del_file set to "1" in the settings file, Delete asks before removing.
    ini.section = u"DIALOGS"_qs;
    ASSERT_TRUE(ini.SaveINI(u"del_file"_qs, u"1"_qs).ok());
    // After the first delete, rows 0 and 1 hold keys[1] and keys[3].
    selectRows({0, 1});
    prompter.answer = false;
    QTest::keyClick(view(), Qt::Key_Delete);
    EXPECT_EQ(prompter.asked, 1);
    EXPECT_EQ(prompter.lastTitle, u"Delete confirmation"_qs);
    EXPECT_EQ(prompter.lastText, u"Are you sure to remove this file?"_qs);
    EXPECT_EQ(list->count(), 2) << "No keeps the rows";

    // The spy is made only now. A count of 1 shows the signal comes when the list becomes empty,
    // carrying true.
    QSignalSpy emptied(list.get(), &clsListViewFrontend::listEmptyChanged);
    prompter.answer = true;
    QTest::keyClick(view(), Qt::Key_Delete);
    EXPECT_EQ(prompter.asked, 2) << "one question for all selected rows";
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(view()->model()->rowCount(), 0);
    ASSERT_EQ(emptied.count(), 1);
    EXPECT_TRUE(emptied[0][0].toBool());
    // An empty list shows no grid.
    EXPECT_FALSE(view()->showGrid());
}

TEST_F(ListInteractions, CtrlASelectsEveryRowAndKeysReportTheSelection)
{
    QSignalSpy refreshes(list.get(), &clsListViewFrontend::selectionChangedByUser);
    click(1, Artist);
    EXPECT_EQ(refreshes.count(), 1);
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list->getSelectedItemsID(), keys);
    // keyClick with Ctrl presses Ctrl, presses and releases A, then releases Ctrl. Each of the two
    // releases adds a refresh: 1 + 2 = 3.
    EXPECT_EQ(refreshes.count(), 3) << "the release of A and then of Ctrl";
    // Up moves the current row from 1 to 0 and selects that row alone, with one refresh for the
    // release.
    QTest::keyClick(view(), Qt::Key_Up);
    EXPECT_EQ(selectedRows(), QList<int>{0});
    EXPECT_EQ(refreshes.count(), 4);
    QTest::keyRelease(view(), Qt::Key_Shift);
    EXPECT_EQ(refreshes.count(), 4) << "releasing Shift alone does not refresh";
    // Shift-click extends the selection from the current row 0 to row 3.
    click(3, Artist, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(refreshes.count(), 5);
}

TEST_F(ListInteractions, RightClickSelectsAndOpensTheRowMenu)
{
    // Every test gets the same QMenu object from itemMenu. Its actions must be in this order, with
    // separators shown as "-".
    QMenu* menu = list->itemMenu();
    QStringList texts;
    for (QAction* action : menu->actions())
        texts.append(action->isSeparator() ? u"-"_qs : action->text());
    EXPECT_EQ(texts, (QStringList{u"Edit Entry"_qs, u"Select All"_qs, u"-"_qs, u"Open In External Player"_qs,
                                  u"-"_qs, u"View MPEG Info..."_qs}));
    EXPECT_EQ(menu->objectName(), u"mp3Menu"_qs);

    click(1, Title);
    click(3, Title, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(selectedRows(), (QList<int>{1, 2, 3}));
    // Right-clicking a row that is already selected keeps the whole selection.
    click(2, Title, Qt::RightButton);
    EXPECT_EQ(selectedRows(), (QList<int>{1, 2, 3})) << "a selected row keeps the selection";
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    click(0, Album, Qt::RightButton);
    EXPECT_EQ(selectedRows(), QList<int>{0}) << "an unselected row becomes the only one";
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    // "Edit Entry" edits the cell under the right click.
    menu->findChild<QAction*>(u"mnuEditEntry"_qs)->trigger();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(view()->currentIndex().row(), 0);
    QTest::keyClick(editor(), Qt::Key_Escape);

    QSignalSpy emptyMenu(list.get(), &clsListViewFrontend::emptyListContextMenuRequested);
    // 5 px above the bottom of the viewport, below the four rows, where no row is hit. This gives
    // the empty-list menu request, and the row menu does not open.
    const QPoint below(20, view()->viewport()->height() - 5);
    QTest::mouseClick(view()->viewport(), Qt::RightButton, {}, below);
    EXPECT_EQ(emptyMenu.count(), 1);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(ListInteractions, RowMenuCommands)
{
    // The catcher is unset at the end of the test, before it goes out of scope, so the desktop
    // services keep no pointer to it.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(u"file"_qs, &catcher, "open");
    QSignalSpy info(list.get(), &clsListViewFrontend::mpegInfoRequested);
    QSignalSpy refreshes(list.get(), &clsListViewFrontend::selectionChangedByUser);
    click(2, Title);
    // The actions are triggered without showing the menu. They act on the current selection, row
    // 2.
    list->itemMenu()->findChild<QAction*>(u"mnuOpenInExternalPlayer"_qs)->trigger();
    list->itemMenu()->findChild<QAction*>(u"mnuViewMpegInfo"_qs)->trigger();
    list->itemMenu()->findChild<QAction*>(u"mnuSelectAll"_qs)->trigger();
    QDesktopServices::unsetUrlHandler(u"file"_qs);

    EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(paths[2])});
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info[0][0].toString(), keys[2]);
    EXPECT_EQ(list->getSelectedItemsID(), keys);
    // Only the click and Select All refresh. Opening the file and asking for MPEG info emit none.
    EXPECT_EQ(refreshes.count(), 2) << "the click and Select All";
}

#include "listinteractions_test.moc"
