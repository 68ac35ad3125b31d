/*
 * Tests frmSettings against a settings file in a temporary folder. It checks what loadForm shows
 * for fresh, stored and broken values, what OK and Apply write and in what order, and what Cancel
 * leaves alone. The SettingsFileTest fixture gives each test its ini, a scripted prompter and the
 * file's text, and fileLines splits that text on CRLF so it can be compared line by line with
 * freshLines. Widgets are reached through the dialog's public members and driven with QTest clicks
 * and keys, and whenModalShows answers the modal windows the dialog opens. Write failures are
 * forced by putting a folder at the settings path.
 */
#include "ui/settings/frmsettings.h"

#include "core/settings/readsetting.h"
#include "ui/dialogs/prompter.h"
#include "ui/settings/digitbox.h"
#include "ui/settings/gradientlabel.h"
#include "ui/widgets/linklabel.h"
#include "ui/substitutions/frmsubstitutions.h"
#include "ui/substitutions/modalhelper.h"
#include "ui/substitutions/substitutionsfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

namespace S = Settings;

namespace {

// The default value of the default folder, used both for what a fresh dialog shows and for what a
// fresh save writes.
QString home()
{
    return SettingDefault(S::General::DefaultFolder);
}

/// The lines a fresh settings file holds after OK: every key of the four
/// pages in the order they are saved, with the values a fresh file shows.
QStringList freshLines()
{
    // Sections come in the order GENERAL, TAGGING, RENAME, DIALOGS, JOURNAL. The JOURNAL keys are
    // filled from controls on the General page.
    return {
        QStringLiteral("[GENERAL]"),
        QStringLiteral("default_folder=") + home(),
        QStringLiteral("open_last_used_folder=1"),
        QStringLiteral("[TAGGING]"),
        QStringLiteral("case_name=0"),
        QStringLiteral("substitutions=0"),
        QStringLiteral("id3v2_version=0"),
        QStringLiteral("[RENAME]"),
        QStringLiteral("case_name=0"),
        QStringLiteral("case_ext=0"),
        QStringLiteral("tracknumber_formatting=0"),
        QStringLiteral("number_of_digits=2"),
        QStringLiteral("substitutions=0"),
        QStringLiteral("merge_unallowed_characters=0"),
        QStringLiteral("trim_diacritical_marks=0"),
        QStringLiteral("[DIALOGS]"),
        QStringLiteral("tagging_process=0"),
        QStringLiteral("rename_process=0"),
        QStringLiteral("tagging_summary=0"),
        QStringLiteral("rename_summary=0"),
        QStringLiteral("del_preset=0"),
        QStringLiteral("del_file=0"),
        QStringLiteral("exit=0"),
        QStringLiteral("prompt_when_more_than_one=0"),
        QStringLiteral("summary_when_more_than_one=0"),
        QStringLiteral("[JOURNAL]"),
        QStringLiteral("journal_enabled=1"),
        QStringLiteral("journal_keep_runs=50"),
        QStringLiteral("journal_keep_megabytes=200"),
    };
}

// Sets a row's check state directly. The tests below rely on the dialog's enabled states following
// this as they would follow a click.
void check(QListWidget* list, int row, bool on)
{
    list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

} // namespace

class SettingsDialog : public SettingsFileTest {
protected:
    // A trailing CRLF leaves an empty last piece after the split, which is dropped so that there
    // is one entry per line.
    QStringList fileLines() const
    {
        QStringList lines = fileText().split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
};

TEST_F(SettingsDialog, FreshFileShowsTheDefaults)
{
    frmSettings dialog(m_ini, m_prompter);
    // An empty page name loads all four pages.
    dialog.loadForm(QString());
    EXPECT_EQ(dialog.general_txtDefaultFolder->text(), home());
    EXPECT_TRUE(dialog.general_chkUseLastOpenedFolder->isChecked());
    // A stored id3v2_version of 0 shows as the v2.3 entry.
    EXPECT_EQ(dialog.tagging_cboID3v2->currentText(), QStringLiteral("v2.3 (Recomm.)"));
    for (QComboBox* list : {dialog.tagging_cboNameCase, dialog.rename_cboNameCase, dialog.rename_cboExtCase})
        EXPECT_EQ(list->currentText(), QStringLiteral("(don't change)"));
    EXPECT_FALSE(dialog.rename_chkTNFormatting->isChecked());
    EXPECT_EQ(dialog.rename_txtTNFormatting->text(), QStringLiteral("2"));
    for (QCheckBox* box : {dialog.tagging_chkSubstitutions, dialog.rename_chkSubstitutions,
                           dialog.rename_chkMergeUChars, dialog.rename_chkTrimDiacritics, dialog.dialogs_chkPrompt,
                           dialog.dialogs_chkSummary})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // Seven rows in lstDialogs against nine DIALOGS keys: the other two keys belong to the prompt
    // box and the summary box.
    ASSERT_EQ(dialog.lstDialogs->count(), 7);
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(dialog.lstDialogs->item(row)->checkState(), Qt::Unchecked);
}

TEST_F(SettingsDialog, CaptionsOfListsAndButtons)
{
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    QStringList bar;
    for (int row = 0; row < dialog.lbrMenu->count(); ++row)
        bar << dialog.lbrMenu->item(row)->text();
    EXPECT_EQ(bar, (QStringList{"General", "Tagging", "Renaming", "Dialogs"}));
    QStringList cases;
    for (int i = 0; i < dialog.rename_cboExtCase->count(); ++i)
        cases << dialog.rename_cboExtCase->itemText(i);
    EXPECT_EQ(cases, (QStringList{"(don't change)", "UPPER CASE", "lower case", "Mixed Case"}));
    QStringList entries;
    for (int row = 0; row < dialog.lstDialogs->count(); ++row)
        entries << dialog.lstDialogs->item(row)->text();
    // The other tests address rows by this order: 0 and 1 confirm tagging and renaming, 2 and 3
    // show the summaries, 4 is preset deletion, 5 is file deletion and 6 is exit.
    EXPECT_EQ(entries, (QStringList{"Confirm tagging process", "Confirm renaming process",
                                    "Show summary after tagging process", "Show summary after renaming process",
                                    "Confirm preset deletion", "Confirm file(s) deletion", "Prompt on exit"}));
    EXPECT_EQ(dialog.rename_chkMergeUChars->text(),
              QStringLiteral("Merge Unallowed Characters (e.g., \"x /// y\" -> \"x _ y\")"));
    EXPECT_EQ(dialog.cmdOK->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.cmdApply->text(), QStringLiteral("&Apply"));
    EXPECT_EQ(dialog.cmdCancel->text(), QStringLiteral("&Cancel"));
    EXPECT_TRUE(dialog.cmdOK->isDefault());
}

TEST_F(SettingsDialog, OkOnAFreshFileWritesEveryKeyInOrder)
{
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    dialog.show();
    // OK closes with Accepted and writes every key even though nothing changed, so an empty file
    // gets the full set.
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(fileLines(), freshLines());
    // Every line ends in CRLF, the last one included.
    EXPECT_TRUE(fileText().endsWith(QStringLiteral("\r\n")));
}

TEST_F(SettingsDialog, OkWritesWhatTheControlsShow)
{
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    dialog.show();
    dialog.general_chkUseLastOpenedFolder->setChecked(false);
    dialog.general_txtDefaultFolder->setText(QStringLiteral("/music/in box/"));
    dialog.tagging_cboID3v2->setCurrentIndex(1);
    dialog.tagging_cboNameCase->setCurrentIndex(3);
    dialog.tagging_chkSubstitutions->setChecked(true);
    dialog.rename_cboNameCase->setCurrentIndex(1);
    dialog.rename_cboExtCase->setCurrentIndex(2);
    dialog.rename_chkTNFormatting->setChecked(true);
    // The digit box keeps one digit, so typing 3 replaces the 2 it held.
    QTest::keyClick(dialog.rename_txtTNFormatting, Qt::Key_3);
    dialog.rename_chkSubstitutions->setChecked(true);
    dialog.rename_chkMergeUChars->setChecked(true);
    dialog.rename_chkTrimDiacritics->setChecked(true);
    // Rows 1, 2, 4 and 6 set rename_process, tagging_summary, del_preset and exit to 1. Rows 0, 3
    // and 5 stay at 0.
    for (int row : {1, 2, 4, 6})
        check(dialog.lstDialogs, row, true);
    dialog.dialogs_chkPrompt->setChecked(true);
    dialog.dialogs_chkSummary->setChecked(true);
    dialog.general_chkJournal->setChecked(false);
    dialog.general_spnKeepRuns->setValue(7);
    dialog.general_spnKeepMegabytes->setValue(30);
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);

    // Combo boxes are saved as their indexes: ID3v2 1, tagging case 3, rename case 1 and extension
    // case 2.
    const QStringList expected{
        "[GENERAL]", "default_folder=/music/in box/", "open_last_used_folder=0",
        "[TAGGING]", "case_name=3", "substitutions=1", "id3v2_version=1",
        "[RENAME]", "case_name=1", "case_ext=2", "tracknumber_formatting=1", "number_of_digits=3",
        "substitutions=1", "merge_unallowed_characters=1", "trim_diacritical_marks=1",
        "[DIALOGS]", "tagging_process=0", "rename_process=1", "tagging_summary=1", "rename_summary=0",
        "del_preset=1", "del_file=0", "exit=1", "prompt_when_more_than_one=1", "summary_when_more_than_one=1",
        "[JOURNAL]", "journal_enabled=0", "journal_keep_runs=7", "journal_keep_megabytes=30",
    };
    EXPECT_EQ(fileLines(), expected);
}

TEST_F(SettingsDialog, SinglePageFromAPatternManagerStillWritesEveryKey)
{
    // Values of the hidden pages go back as they were loaded, and keys the
    // dialog does not own stay untouched in their places.
    writeFileText("[GENERAL]\r\ndefault_folder=/srv/mp3\r\nopen_last_used_folder=0\r\n"
                  "[TAGGING]\r\nselected_pattern=%ar - %ti\r\ncase_name=2\r\n"
                  "[DIALOGS]\r\nexit=1\r\ndel_file=5\r\n");
    // A page name shows only that page in the bar, and both the bar entry and the page carry the
    // matching LIST_ key. OK still saves every page.
    for (const char* page : {"TAGGING", "RENAME"}) {
        frmSettings dialog(m_ini, m_prompter);
        dialog.loadForm(QLatin1String(page));
        dialog.show();
        ASSERT_EQ(dialog.lbrMenu->count(), 1);
        const QString key = page == QLatin1String("TAGGING") ? QStringLiteral("LIST_TAGGING")
                                                               : QStringLiteral("LIST_RENAME");
        EXPECT_EQ(dialog.lbrMenu->item(0)->data(Qt::UserRole).toString(), key);
        EXPECT_EQ(dialog.pctMain->currentWidget()->property("Tag").toString(), key);
        EXPECT_TRUE(dialog.pctMain->currentWidget()->isVisible());
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    }
    const QStringList lines = fileLines();
    // Existing keys keep their places and values, and selected_pattern stays where it was. Missing
    // keys join their sections. del_file=5 loads as a checked row and so is written back as 1.
    const QStringList expectedStart{"[GENERAL]", "default_folder=/srv/mp3", "open_last_used_folder=0",
                                    "[TAGGING]", "selected_pattern=%ar - %ti", "case_name=2", "substitutions=0",
                                    "id3v2_version=0", "[DIALOGS]", "exit=1", "del_file=1"};
    EXPECT_EQ(lines.mid(0, expectedStart.size()), expectedStart);
    EXPECT_TRUE(lines.contains(QStringLiteral("tagging_process=0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("number_of_digits=2")));
    // One line more than a fresh file: the selected_pattern key, which the dialog does not own.
    EXPECT_EQ(lines.size(), freshLines().size() + 1);
}

TEST_F(SettingsDialog, ApplyWritesAndStaysOpenCancelWritesNothing)
{
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    dialog.show();
    dialog.tagging_cboID3v2->setCurrentIndex(1);
    // Apply writes the file while the dialog stays open.
    QTest::mouseClick(dialog.cmdApply, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ReadSetting(m_ini, S::Tagging::Id3v2Version), QStringLiteral("1"));
    const QString afterApply = fileText();

    dialog.tagging_cboNameCase->setCurrentIndex(2);
    // Escape rejects and writes nothing, so the file still holds what Apply wrote. The Cancel
    // button of a second dialog below does the same.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(fileText(), afterApply);

    frmSettings second(m_ini, m_prompter);
    second.loadForm(QString());
    second.show();
    second.tagging_cboID3v2->setCurrentIndex(0);
    QTest::mouseClick(second.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(fileText(), afterApply);
}

TEST_F(SettingsDialog, CancelOnAFreshFileLeavesItEmpty)
{
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    dialog.show();
    dialog.rename_chkTrimDiacritics->setChecked(true);
    // Closing the window saves nothing, so the file stays empty even though a box changed.
    dialog.close();
    EXPECT_TRUE(fileText().isEmpty());
}

TEST_F(SettingsDialog, EnabledStatesFollowTheirSwitches)
{
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    dialog.show();
    // With fresh values, using the last folder disables the folder box and the browse button.
    // Unchecked substitutions disable their links, unchecked track formatting disables the digit
    // box, and with no confirmation or summary rows checked both "more than one" boxes are off.
    EXPECT_FALSE(dialog.general_txtDefaultFolder->isEnabled());
    EXPECT_FALSE(dialog.general_cmdBrowseForDefaultFolder->isEnabled());
    EXPECT_FALSE(dialog.tagging_lblManageSubstitutions->isEnabled());
    EXPECT_FALSE(dialog.rename_lblManageSubstitutions->isEnabled());
    EXPECT_FALSE(dialog.rename_txtTNFormatting->isEnabled());
    EXPECT_FALSE(dialog.dialogs_chkPrompt->isEnabled());
    EXPECT_FALSE(dialog.dialogs_chkSummary->isEnabled());

    // On the box itself: the widget may be wider than its box and caption.
    QTest::mouseClick(dialog.general_chkUseLastOpenedFolder, Qt::LeftButton, {},
                      QPoint(8, dialog.general_chkUseLastOpenedFolder->height() / 2));
    EXPECT_TRUE(dialog.general_txtDefaultFolder->isEnabled());
    EXPECT_TRUE(dialog.general_cmdBrowseForDefaultFolder->isEnabled());

    dialog.tagging_chkSubstitutions->click();
    EXPECT_TRUE(dialog.tagging_lblManageSubstitutions->isEnabled());
    dialog.rename_chkSubstitutions->click();
    EXPECT_TRUE(dialog.rename_lblManageSubstitutions->isEnabled());
    dialog.rename_chkTNFormatting->click();
    EXPECT_TRUE(dialog.rename_txtTNFormatting->isEnabled());

    // Each of the two confirmations alone enables the prompt box.
    check(dialog.lstDialogs, 1, true);
    EXPECT_TRUE(dialog.dialogs_chkPrompt->isEnabled());
    EXPECT_FALSE(dialog.dialogs_chkSummary->isEnabled());
    check(dialog.lstDialogs, 0, true);
    check(dialog.lstDialogs, 1, false);
    EXPECT_TRUE(dialog.dialogs_chkPrompt->isEnabled());
    check(dialog.lstDialogs, 0, false);
    // The prompt box goes off only when rows 0 and 1 are both clear.
    EXPECT_FALSE(dialog.dialogs_chkPrompt->isEnabled());
    check(dialog.lstDialogs, 3, true);
    EXPECT_TRUE(dialog.dialogs_chkSummary->isEnabled());
    check(dialog.lstDialogs, 2, true);
    check(dialog.lstDialogs, 3, false);
    EXPECT_TRUE(dialog.dialogs_chkSummary->isEnabled());
    // Row 4 plays no part in the summary box: once rows 2 and 3 are both clear, the box goes off
    // even with row 4 checked.
    check(dialog.lstDialogs, 4, true);
    check(dialog.lstDialogs, 2, false);
    EXPECT_FALSE(dialog.dialogs_chkSummary->isEnabled());
}

TEST_F(SettingsDialog, DisabledBoxesAreSavedAnyway)
{
    // prompt_when_more_than_one is on while no confirmation row is checked, so its box loads
    // checked but disabled. OK still saves its value, and the stored folder too.
    writeFileText("[DIALOGS]\r\nprompt_when_more_than_one=1\r\n[GENERAL]\r\ndefault_folder=/data\r\n");
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    dialog.show();
    EXPECT_TRUE(dialog.dialogs_chkPrompt->isChecked());
    EXPECT_FALSE(dialog.dialogs_chkPrompt->isEnabled());
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    EXPECT_EQ(ReadSetting(m_ini, S::Dialogs::PromptWhenMoreThanOne), QStringLiteral("1"));
    EXPECT_EQ(ReadSetting(m_ini, S::General::DefaultFolder), QStringLiteral("/data"));
}

TEST_F(SettingsDialog, DigitBoxKeepsTheLastDigitTyped)
{
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    dialog.show();
    dialog.rename_chkTNFormatting->setChecked(true);
    DigitBox* box = dialog.rename_txtTNFormatting;

    // Typing 15 leaves 5 because each new digit replaces the one held. Letters, signs and spaces
    // are dropped.
    QTest::keyClicks(box, QStringLiteral("15"));
    EXPECT_EQ(box->text(), QStringLiteral("5"));
    QTest::keyClicks(box, QStringLiteral("a-. x"));
    EXPECT_EQ(box->text(), QStringLiteral("5"));
    // Backspace clears the box even with the cursor at the start, and on an empty box it changes
    // nothing.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(box->text().isEmpty());
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(box->text().isEmpty());
    QTest::keyClicks(box, QStringLiteral("7"));
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    // Pasted or otherwise inserted text holds to one digit as well.
    box->selectAll();
    box->insert(QStringLiteral("x"));
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    box->selectAll();
    box->insert(QStringLiteral("42"));
    // Of an inserted "42", only the first digit is kept.
    EXPECT_EQ(box->text(), QStringLiteral("4"));

    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::mouseClick(dialog.cmdApply, Qt::LeftButton);
    // An empty digit box is saved as 0.
    EXPECT_EQ(ReadSetting(m_ini, S::Rename::NumberOfDigits), QStringLiteral("0"));
}

// One stored file and the control states it should load to. digits is the text of the digit box,
// and the two flags are the del_file row and the merge box.
struct StoredCase {
    const char* name;
    QByteArray file;
    int id3v2;
    int taggingCase;
    int renameCase;
    int extCase;
    QString digits;
    bool delFileChecked;
    bool mergeChecked;
};

class SettingsDialogStored : public SettingsDialog, public ::testing::WithParamInterface<StoredCase> {};

// Indexes out of range or not numeric fall back to 0. A number_of_digits of 12 or of "a" falls
// back to 2. del_file counts as checked for 1 or 2, while merge is checked only for 1. Text values
// count as off.
TEST_P(SettingsDialogStored, UnusableValuesFallBackToTheirDefaults)
{
    const StoredCase& c = GetParam();
    writeFileText(c.file);
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    EXPECT_EQ(dialog.tagging_cboID3v2->currentIndex(), c.id3v2);
    EXPECT_EQ(dialog.tagging_cboNameCase->currentIndex(), c.taggingCase);
    EXPECT_EQ(dialog.rename_cboNameCase->currentIndex(), c.renameCase);
    EXPECT_EQ(dialog.rename_cboExtCase->currentIndex(), c.extCase);
    EXPECT_EQ(dialog.rename_txtTNFormatting->text(), c.digits);
    EXPECT_EQ(dialog.lstDialogs->item(5)->checkState() == Qt::Checked, c.delFileChecked);
    EXPECT_EQ(dialog.rename_chkMergeUChars->isChecked(), c.mergeChecked);
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsDialogStored,
    ::testing::Values(
        StoredCase{"InRange",
                   "[TAGGING]\r\nid3v2_version=1\r\ncase_name=3\r\n[RENAME]\r\ncase_name=2\r\ncase_ext=1\r\n"
                   "number_of_digits=0\r\nmerge_unallowed_characters=1\r\n[DIALOGS]\r\ndel_file=1\r\n",
                   1, 3, 2, 1, "0", true, true},
        StoredCase{"OutOfRange",
                   "[TAGGING]\r\nid3v2_version=2\r\ncase_name=7\r\n[RENAME]\r\ncase_name=-1\r\ncase_ext=4\r\n"
                   "number_of_digits=12\r\nmerge_unallowed_characters=2\r\n[DIALOGS]\r\ndel_file=2\r\n",
                   0, 0, 0, 0, "2", true, false},
        StoredCase{"NotNumbers",
                   "[TAGGING]\r\nid3v2_version=v2.4\r\ncase_name=upper\r\n[RENAME]\r\ncase_name=1.5\r\ncase_ext=x\r\n"
                   "number_of_digits=a\r\nmerge_unallowed_characters=yes\r\n[DIALOGS]\r\ndel_file=on\r\n",
                   0, 0, 0, 0, "2", false, false}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsDialog, UndoGroupShowsTheStoredJournalSettings)
{
    struct Case {
        QByteArray file;
        bool enabled;
        int runs;
        int megabytes;
    };
    // An empty file gives the journal on with 50 and 200. Stored limits of 0 and -3 show as 1.
    const Case cases[] = {
        {"", true, 50, 200},
        {"[JOURNAL]\r\njournal_enabled=0\r\njournal_keep_runs=12\r\njournal_keep_megabytes=5\r\n", false, 12, 5},
        {"[JOURNAL]\r\njournal_keep_runs=0\r\njournal_keep_megabytes=-3\r\n", true, 1, 1},
    };
    for (const Case& c : cases) {
        writeFileText(c.file);
        frmSettings dialog(m_ini, m_prompter);
        dialog.loadForm(QString());
        EXPECT_EQ(dialog.general_chkJournal->isChecked(), c.enabled) << c.file.constData();
        EXPECT_EQ(dialog.general_spnKeepRuns->value(), c.runs) << c.file.constData();
        EXPECT_EQ(dialog.general_spnKeepMegabytes->value(), c.megabytes) << c.file.constData();
        // The limits mean nothing without the journal.
        EXPECT_EQ(dialog.general_spnKeepRuns->isEnabled(), c.enabled) << c.file.constData();
        EXPECT_EQ(dialog.general_spnKeepMegabytes->isEnabled(), c.enabled) << c.file.constData();
    }
}

TEST_F(SettingsDialog, ListBarChoosesThePage)
{
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    dialog.show();
    // The General page is shown first. Clicking the centre of each bar entry shows that entry's
    // page and hides the other three.
    EXPECT_EQ(dialog.pctMain->currentWidget(), dialog.pctOptions[0]);
    const QStringList headers{"General", "Tagging Mode", "Rename Mode", "Dialogs"};
    for (int row = 0; row < 4; ++row) {
        const QRect entry = dialog.lbrMenu->visualItemRect(dialog.lbrMenu->item(row));
        QTest::mouseClick(dialog.lbrMenu->viewport(), Qt::LeftButton, {}, entry.center());
        EXPECT_EQ(dialog.pctMain->currentWidget(), dialog.pctOptions[row]);
        EXPECT_TRUE(dialog.pctOptions[row]->isVisible());
        for (int other = 0; other < 4; ++other) {
            if (other != row) {
                EXPECT_FALSE(dialog.pctOptions[other]->isVisible());
            }
        }
    }
    EXPECT_EQ(dialog.general_lblHeader->text(), headers[0]);
}

TEST_F(SettingsDialog, ManageSubstitutionsLinksOpenTheirManagers)
{
    // Both substitution switches are stored on, so both links start enabled.
    WriteSetting(m_ini, S::Tagging::Substitutions, QStringLiteral("1"));
    WriteSetting(m_ini, S::Rename::Substitutions, QStringLiteral("1"));
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    dialog.show();
    const QString before = fileText();

    QString opened;
    QObject* owner = nullptr;
    // The handler answers the next frmSubstitutions: it records the title and owner, then closes
    // the window. The tagging manager must be owned by the settings dialog.
    whenModalShows<frmSubstitutions>([&](frmSubstitutions* manager) {
        opened = manager->windowTitle();
        owner = manager->parent();
        QTest::mouseClick(manager->cmdClose, Qt::LeftButton);
    });
    // The Tagging page is made current so that its link is on the page being shown.
    dialog.lbrMenu->setCurrentRow(1);
    QTest::mouseClick(dialog.tagging_lblManageSubstitutions, Qt::LeftButton);
    EXPECT_EQ(opened, QStringLiteral("Tag Mode - Manage Substitutions"));
    EXPECT_EQ(owner, &dialog);

    whenModalShows<frmSubstitutions>([&](frmSubstitutions* manager) {
        opened = manager->windowTitle();
        QTest::keyClick(manager, Qt::Key_Escape);
    });
    dialog.lbrMenu->setCurrentRow(2);
    QTest::mouseClick(dialog.rename_lblManageSubstitutions, Qt::LeftButton);
    EXPECT_EQ(opened, QStringLiteral("File-Rename Mode - Manage Substitutions"));
    // Opening and closing the managers leaves the settings file unchanged.
    EXPECT_EQ(fileText(), before);

    // A disabled link opens nothing (a manager that opened anyway is closed
    // again so that the test goes on).
    dialog.rename_chkSubstitutions->click();
    ASSERT_FALSE(dialog.rename_lblManageSubstitutions->isEnabled());
    bool openedAnyway = false;
    whenModalShows<frmSubstitutions>([&](frmSubstitutions* manager) {
        openedAnyway = true;
        manager->reject();
    }, 20);
    QTest::mouseClick(dialog.rename_lblManageSubstitutions, Qt::LeftButton);
    // Gives a manager that opens anyway time to be seen by the handler.
    QTest::qWait(200);
    EXPECT_FALSE(openedAnyway);
}

TEST_F(SettingsDialog, BrowseButtonFillsTheFolderBox)
{
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    dialog.show();
    dialog.general_chkUseLastOpenedFolder->click();
    // Two answers are queued: a chosen folder, then an empty answer that the second click takes as
    // a cancelled chooser.
    m_prompter.folderAnswers << QStringLiteral("/chosen/folder") << QString();
    QTest::mouseClick(dialog.general_cmdBrowseForDefaultFolder, Qt::LeftButton);
    // The chooser starts at the folder the box held, which is the fresh default.
    EXPECT_EQ(m_prompter.folderStarts, QStringList{home()});
    EXPECT_EQ(dialog.general_txtDefaultFolder->text(), QStringLiteral("/chosen/folder"));

    // A cancelled chooser keeps the folder.
    QTest::mouseClick(dialog.general_cmdBrowseForDefaultFolder, Qt::LeftButton);
    EXPECT_EQ(dialog.general_txtDefaultFolder->text(), QStringLiteral("/chosen/folder"));
}

TEST_F(SettingsDialog, FailedWriteIsReportedAndOkStaysOpen)
{
    // A folder where the settings file should be: every write fails.
    m_ini.Filename = m_folder.path() + QStringLiteral("/blocked");
    ASSERT_TRUE(QDir().mkdir(m_ini.Filename));
    frmSettings dialog(m_ini, m_prompter);
    dialog.loadForm(QString());
    dialog.show();
    // OK with a failed write keeps the dialog open and reports one warning that names the file.
    // Apply reports again.
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_TRUE(m_prompter.messages.first().contains(m_ini.Filename));
    EXPECT_EQ(m_prompter.icons.first(), QMessageBox::Warning);
    QTest::mouseClick(dialog.cmdApply, Qt::LeftButton);
    EXPECT_EQ(m_prompter.messages.size(), 2);
}

TEST_F(SettingsDialog, RealMessageBoxTellsOfAFailedWrite)
{
    m_ini.Filename = m_folder.path() + QStringLiteral("/blocked");
    ASSERT_TRUE(QDir().mkdir(m_ini.Filename));
    // A DialogPrompter shows a real QMessageBox, which the handler reads and closes with its OK
    // button.
    DialogPrompter prompter;
    frmSettings dialog(m_ini, prompter);
    dialog.loadForm(QString());
    dialog.show();
    QString shown;
    whenModalShows<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(dialog.cmdApply, Qt::LeftButton);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("The settings could not be written")));
    EXPECT_TRUE(dialog.isVisible());
}
