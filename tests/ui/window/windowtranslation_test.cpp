// With a translation installed, every text the windows show comes from it:
// captions, labels, buttons, tabs, menus, column headers, the dialogs'
// questions, titles and file filters. Only the program's name and texts made
// of the user's data (file names, pattern descriptions, previews) are not.
#include "ui/export/frmexporttxt.h"
#include "ui/support/markingtranslator.h"
#include "ui/support/showntexts.h"
#include "ui/window/windowfixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace window_test;

namespace {

// Widgets whose text is made from the user's patterns and files, or cut to
// fit (their whole text is checked where it matters).
const QStringList kMainWindowData = {u"lblTagPatternPrev"_s, u"lblRenamePatternPrev"_s, u"lblPreview"_s,
                                     u"txtPreview"_s, u"txtMoveFolder"_s};
const QStringList kExportDialogData = {u"lblPatternTranslator"_s, u"lblPreview"_s, u"lblLegendToken_"_s};

bool needsTranslation(const QString& text)
{
    const bool hasLetter = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    return hasLetter && text != u"Lorvane" && !MarkingTranslator::isMarked(text);
}

/// Every shown text under `root` that did not come from the translation, one
/// "objectName: text" a line; widgets whose names start with one of `data`
/// are passed over.
std::string untranslatedTexts(QWidget& root, const QStringList& data)
{
    QStringList found;
    for (const ShownText& shown : ShownTexts(root)) {
        const QString name = shown.owner->objectName();
        const bool isData = std::any_of(data.begin(), data.end(),
                                        [&name](const QString& prefix) { return name.startsWith(prefix); });
        if (!isData && needsTranslation(shown.text))
            found.append(name + u": "_s + shown.text);
    }
    return found.join(u'\n').toStdString();
}

} // namespace

class WindowTranslationTest : public WindowTest {
protected:
    // Installed before the window is built, removed after it is gone.
    MarkingTranslator m_translation;
};

TEST_F(WindowTranslationTest, TheMainWindowsTextsComeFromTheTranslation)
{
    frmMain& w = startWithMusic();
    EXPECT_EQ(untranslatedTexts(w, kMainWindowData), std::string());
    EXPECT_EQ(find<QLabel>("lblTags_4")->text(), MarkingTranslator::marked("TagPanel", u"T&rack#:"_s));
    EXPECT_EQ(find<QTableView>("lvwFileList")->model()->headerData(5, Qt::Horizontal).toString(),
              MarkingTranslator::marked("FileListColumns", u"Tracknumber"_s));
    EXPECT_TRUE(MarkingTranslator::isMarked(w.statusBar()->currentMessage())) << "the load report";

    find<QAction>("mnuRenameMode")->trigger();
    EXPECT_EQ(find<QLabel>("lblPreview")->toolTip(), MarkingTranslator::marked("RenamePanel", u"Preview: none"_s));
    EXPECT_EQ(find<QPlainTextEdit>("txtPreview")->toPlainText(),
              MarkingTranslator::marked("RenamePanel", u"<select a file for preview>"_s));
    selectAll();
    EXPECT_EQ(find<QLabel>("lblPreview")->toolTip(),
              MarkingTranslator::marked("RenamePanel", u"Preview: 01 One.mp3"_s));
    EXPECT_EQ(untranslatedTexts(w, kMainWindowData), std::string()) << "with files selected";
}

TEST_F(WindowTranslationTest, TheExportDialogsTextsComeFromTheTranslation)
{
    frmMain& w = startWithMusic();
    clsINI ini;
    ini.Filename = pathOf(u"export.ini"_s);
    const QStringList keys = w.collection().Keys();
    frmExportTXT dialog(w.collection(), keys, keys, ini, programFolder(), m_prompter);
    EXPECT_EQ(untranslatedTexts(dialog, kExportDialogData), std::string());
    EXPECT_EQ(dialog.findChild<QLabel*>(u"lblLegendMeaning_0"_s)->text(),
              MarkingTranslator::marked("PatternLegend", u"File Name"_s));
}

TEST_F(WindowTranslationTest, QuestionsTitlesAndFileFiltersComeFromTheTranslation)
{
    writeSettings({u"[DIALOGS]"_s, u"tagging_process=1"_s, u"rename_process=1"_s, u"exit=1"_s});
    frmMain& w = startWithMusic();
    m_prompter.openFilesAnswers.append(QStringList());
    find<QAction>("mnuAddFiles")->trigger();
    selectAll();
    m_prompter.yesNoAnswers = {false, false, false};
    QTest::mouseClick(find<QPushButton>("cmdSApply"), Qt::LeftButton);
    find<QAction>("mnuRenameMode")->trigger();
    QTest::mouseClick(find<QPushButton>("cmdRApply"), Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_Escape);

    EXPECT_EQ(m_prompter.kinds(), QStringList({u"folder"_s, u"open"_s, u"question"_s, u"question"_s,
                                               u"question"_s}));
    for (const ScriptedWindowPrompter::Asked& asked : m_prompter.asked) {
        EXPECT_TRUE(MarkingTranslator::isMarked(asked.title)) << asked.title.toStdString();
        if (asked.kind == u"question") {
            EXPECT_TRUE(MarkingTranslator::isMarked(asked.text)) << asked.text.toStdString();
        }
    }
    ASSERT_FALSE(m_prompter.lastFilters.isEmpty());
    for (const QString& filter : m_prompter.lastFilters)
        EXPECT_TRUE(MarkingTranslator::isMarked(filter)) << filter.toStdString();
}
