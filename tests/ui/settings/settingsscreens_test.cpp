// Renders the settings dialog's pages and the substitution dialogs to PNG
// files under the build folder's "screens", to be looked at; the checks only
// make sure something was drawn.
#include "core/settings/readsetting.h"
#include "ui/settings/frmsettings.h"
#include "ui/substitutions/frmsubstitutions.h"
#include "ui/substitutions/frmsubstitutionsadd.h"
#include "ui/substitutions/substitutionsfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QTreeWidget>
#include <QTest>

namespace {

// Grabs the widget as it is currently drawn and writes it as name plus ".png" into a "screens"
// folder beside the test executable; returns false when the grab is empty or the file cannot be
// written.
bool saveScreen(QWidget& widget, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    // The result of mkpath is not checked: if the folder cannot be made, the save below fails and
    // the caller's check reports it.
    QDir().mkpath(folder);
    const QPixmap picture = widget.grab();
    return !picture.isNull() && picture.save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace

using SettingsScreens = SettingsFileTest;

TEST_F(SettingsScreens, EveryPageOfTheSettingsDialog)
{
    // These three settings are set to "1" before the dialog is built, so the pictures show them
    // set rather than at their defaults.
    WriteSetting(m_ini, Settings::Rename::TracknumberFormatting, QStringLiteral("1"));
    WriteSetting(m_ini, Settings::Tagging::Substitutions, QStringLiteral("1"));
    WriteSetting(m_ini, Settings::Dialogs::RenameProcess, QStringLiteral("1"));
    frmSettings dialog(m_ini, m_prompter);
    // An empty key loads every page, unlike the single-page form with "RENAME" in the next test.
    dialog.loadForm(QString());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const char* names[] = {"settings-general", "settings-tagging", "settings-rename", "settings-dialogs"};
    // Rows 0 to 3 of the menu list pick the pages in the same order as the names above; each row
    // change shows its page before the grab.
    for (int row = 0; row < 4; ++row) {
        dialog.lbrMenu->setCurrentRow(row);
        EXPECT_TRUE(saveScreen(dialog, QLatin1String(names[row])));
    }
}

TEST_F(SettingsScreens, SinglePageFromAPatternManager)
{
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QStringLiteral("RENAME"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(saveScreen(dialog, QStringLiteral("settings-single-rename")));
}

TEST_F(SettingsScreens, SubstitutionDialogs)
{
    // The third pair has an empty from text, so the picture shows how such a row looks.
    WriteSetting(m_ini, Settings::Tagging::SubstitutionsContainer,
                 FormatSubstitutions({{"_", " "}, {" feat. ", " ft. "}, {"", "empty from"}}));
    frmSubstitutionsTagging tagging(m_ini, m_prompter);
    tagging.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tagging));
    // Selecting the second row makes the picture show a highlighted row.
    tagging.lstSubs->setCurrentItem(tagging.lstSubs->topLevelItem(1));
    EXPECT_TRUE(saveScreen(tagging, QStringLiteral("substitutions-tagging")));

    frmSubstitutionsRename rename(m_ini, m_prompter);
    rename.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rename));
    EXPECT_TRUE(saveScreen(rename, QStringLiteral("substitutions-rename")));

    frmSubstitutionsAdd editor;
    // Edit mode, so the editor is pictured filled with a pair and its edit caption.
    editor.prepareEdit({QStringLiteral("_"), QStringLiteral(" ")});
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    EXPECT_TRUE(saveScreen(editor, QStringLiteral("substitution-edit")));
}
