// Renders the finished main window and the dialogs it opens to PNG files
// under the build folder's "screens", to be looked at.
#include "core/patternstore/patternsfile.h"
#include "ui/window/windowfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace window_test;

namespace {

bool saveGrab(QWidget& widget, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + u"/screens"_s;
    QDir().mkpath(folder);
    // The picture shows the window as it settles: pending layouts first.
    QCoreApplication::processEvents();
    const QPixmap picture = widget.grab();
    return !picture.isNull() && picture.save(folder + u"/"_s + name + u".png"_s);
}

} // namespace

class WindowScreensTest : public WindowTest {
protected:
    frmMain& loadedWindow()
    {
        writeSettings({u"[TAGGING]"_s, u"selected_pattern=%ar - %ti"_s, u"[RENAME]"_s,
                       u"selected_pattern=%ar/%tn %ti"_s, u"[DIALOGS]"_s, u"tagging_summary=1"_s});
        frmMain& w = startWithMusic();
        w.resize(frmMain::kDesignSize);
        selectAll();
        return w;
    }
};

TEST_F(WindowScreensTest, BothModesWithALoadedFolder)
{
    frmMain& w = loadedWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(saveGrab(w, u"window-tagmode"_s));
    find<QAction>("mnuRenameMode")->trigger();
    EXPECT_TRUE(saveGrab(w, u"window-renamemode"_s));
}

TEST_F(WindowScreensTest, PatternManagerAndSummaryOverTheWindow)
{
    ASSERT_TRUE(WritePatternList(PatternsFilePath(programFolder()),
                                 {u"%ar - %ti"_s, u"%tn %ti"_s, u"%ar/%al/%tn %ti"_s})
                    .ok());
    frmMain& w = loadedWindow();
    bool managerSaved = false;
    ModalWatcher manager("frmPatternsRename", [&](QDialog& dialog) { managerSaved = saveGrab(dialog, u"window-patternmanager"_s); });
    find<QAction>("mnuRenameMode")->trigger();
    QTest::mouseClick(find<QPushButton>("cmdRenamePattern"), Qt::LeftButton);
    EXPECT_TRUE(managerSaved);

    find<QAction>("mnuTagMode")->trigger();
    bool summarySaved = false;
    ModalWatcher summary("frmSummary", [&](QDialog& dialog) { summarySaved = saveGrab(dialog, u"window-summary"_s); });
    QTest::mouseClick(find<QPushButton>("cmdSApply"), Qt::LeftButton);
    EXPECT_TRUE(summarySaved);
    EXPECT_EQ(w.mode(), 0);
}
