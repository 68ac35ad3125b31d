#include "ui/export/frmexporttxt.h"

#include "core/filelist/clscollection.h"
#include "core/settings/clsini.h"
#include "core/settings/readsetting.h"
#include "ui/export/scriptedprompter.h"
#include "support/mp3builder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace {

using exporttest::ScriptedPrompter;

const QString kTrackArtistTitle = QStringLiteral("%tn. %ar - %ti");

class frmExportTXTTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_ini.Filename = m_dir.filePath(QStringLiteral("settings.ini"));
        // Three files added in this order; the list shows the third first.
        for (int n = 1; n <= 3; ++n) {
            const QString path = m_dir.filePath(QStringLiteral("file%1.mp3").arg(n));
            ASSERT_TRUE(Mp3Builder::WriteFile(path, Mp3Builder::SilentMpegFrames(2)));
            clsID3& tag = m_collection.Add(path);
            tag.TrackNumber = QString::number(n);
            tag.Artist = QStringLiteral("A%1").arg(n);
            tag.Title = QStringLiteral("T%1").arg(n);
        }
        m_allKeys = m_collection.Keys();
        m_selectedKeys = {m_allKeys[2], m_allKeys[0]};
    }

    QString programFolder() const { return m_dir.path() + QStringLiteral("/"); }
    QString patternsPath() const { return m_dir.filePath(QStringLiteral("patterns.dat")); }

    void storePatterns(const QByteArray& lines) { ASSERT_TRUE(Mp3Builder::WriteFile(patternsPath(), lines)); }

    std::unique_ptr<frmExportTXT> open(const QStringList& selected)
    {
        auto dialog = std::make_unique<frmExportTXT>(m_collection, selected, m_allKeys, m_ini, programFolder(),
                                                     m_prompter);
        dialog->show();
        return dialog;
    }
    std::unique_ptr<frmExportTXT> open() { return open(m_selectedKeys); }

    QString storedPattern() { return ReadSetting(m_ini, Settings::Export::TxtSelectedPattern); }

    static void typePattern(frmExportTXT& dialog, const QString& text)
    {
        dialog.cboPattern->lineEdit()->clear();
        QTest::keyClicks(dialog.cboPattern->lineEdit(), text);
    }

    QTemporaryDir m_dir;
    clsINI m_ini;
    clsCollection m_collection;
    QStringList m_allKeys;
    QStringList m_selectedKeys;
    ScriptedPrompter m_prompter;
};

TEST_F(frmExportTXTTest, OpensOnTheSelectionWhenThereIsOne)
{
    struct Case {
        bool withSelection;
        bool selectedChosen;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        auto dialog = open(c.withSelection ? m_selectedKeys : QStringList());
        EXPECT_EQ(dialog->optSelected->isChecked(), c.selectedChosen) << c.withSelection;
        EXPECT_EQ(dialog->optSelected->isEnabled(), c.withSelection);
        EXPECT_EQ(dialog->optAll->isChecked(), !c.selectedChosen);
    }
}

TEST_F(frmExportTXTTest, ThePatternComboHoldsTheStoredListAndTheChosenPattern)
{
    storePatterns("%ar - %ti\r\n%tn. %ar - %ti\r\n%fn\r\n");
    struct Case {
        QString chosen;
        int index;
        QString shown;
    };
    const Case cases[] = {
        {QString(), 0, QStringLiteral("%ar - %ti")},
        {QStringLiteral("%fn"), 2, QStringLiteral("%fn")},
        {QStringLiteral("%al only"), -1, QStringLiteral("%al only")},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(WriteSetting(m_ini, Settings::Export::TxtSelectedPattern, c.chosen));
        auto dialog = open();
        ASSERT_EQ(dialog->cboPattern->count(), 3);
        EXPECT_EQ(dialog->cboPattern->itemText(1), kTrackArtistTitle);
        EXPECT_EQ(dialog->cboPattern->currentIndex(), c.index) << c.chosen.toStdString();
        EXPECT_EQ(dialog->cboPattern->currentText(), c.shown);
        // "+" offers only a text the list does not hold yet.
        EXPECT_EQ(dialog->cmdPatternAdd->isEnabled(), c.index < 0) << c.chosen.toStdString();
    }
}

TEST_F(frmExportTXTTest, WithoutStoredPatternsTheComboHoldsOneEmptyEntry)
{
    auto dialog = open();
    EXPECT_EQ(dialog->cboPattern->count(), 1);
    EXPECT_EQ(dialog->cboPattern->currentText(), QString());
    EXPECT_EQ(dialog->lblPreview->text(), QString());
    EXPECT_TRUE(QFile::exists(patternsPath()));
}

TEST_F(frmExportTXTTest, DescriptionAndPreviewFollowThePatternAndTheChoice)
{
    auto dialog = open();
    typePattern(*dialog, kTrackArtistTitle);
    EXPECT_EQ(dialog->lblPatternTranslator->text(), QStringLiteral("Track#. Artist - Title"));
    EXPECT_EQ(dialog->lblPreview->text(), QStringLiteral("3. A3 - T3"));

    QTest::mouseClick(dialog->optAll, Qt::LeftButton);
    EXPECT_EQ(dialog->lblPreview->text(), QStringLiteral("1. A1 - T1"));

    typePattern(*dialog, QStringLiteral("%fp/%ig%fn"));
    EXPECT_EQ(dialog->lblPatternTranslator->text(), QStringLiteral("FilePath/(ignore)FileName"));
    EXPECT_EQ(dialog->lblPreview->text(), m_collection.item(m_allKeys[0])->Filename());
}

TEST_F(frmExportTXTTest, PlusIsOfferedOnlyForATextNotInTheListIgnoringCase)
{
    storePatterns("%ar - %ti\r\n");
    auto dialog = open();
    typePattern(*dialog, QStringLiteral("%AR - %TI"));
    EXPECT_FALSE(dialog->cmdPatternAdd->isEnabled());
    typePattern(*dialog, QStringLiteral("%ar"));
    EXPECT_TRUE(dialog->cmdPatternAdd->isEnabled());
}

TEST_F(frmExportTXTTest, PlusAppendsTheEditedPatternAndStoresTheShownOne)
{
    struct Case {
        QString edited;
        QByteArray file;
    };
    const Case cases[] = {
        {QStringLiteral("%ar / %al"), "%ar - %ti\r\n%ar / %al\r\n"},
        {QString(), "%ar - %ti\r\n"},  // the editor was cancelled
    };
    for (const Case& c : cases) {
        storePatterns("%ar - %ti\r\n");
        auto dialog = open();
        QStringList offered;
        dialog->setPatternEditor([&](const QString& pattern) {
            offered.append(pattern);
            return c.edited;
        });
        QSignalSpy reload(dialog.get(), &frmExportTXT::patternListChanged);
        typePattern(*dialog, QStringLiteral("%ar/%al"));
        QTest::mouseClick(dialog->cmdPatternAdd, Qt::LeftButton);

        EXPECT_EQ(offered, QStringList{QStringLiteral("%ar/%al")});
        EXPECT_EQ(Mp3Builder::ReadFile(patternsPath()), c.file) << c.edited.toStdString();
        EXPECT_EQ(storedPattern(), QStringLiteral("%ar/%al"));
        EXPECT_EQ(dialog->cboPattern->currentText(), QStringLiteral("%ar/%al"));
        EXPECT_EQ(reload.count(), 1);
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST_F(frmExportTXTTest, ExportsTheSelectionInDisplayOrderOrTheListInAddingOrder)
{
    struct Case {
        bool selectedOnly;
        QByteArray file;
    };
    const Case cases[] = {
        {true, "3. A3 - T3\r\n1. A1 - T1\r\n"},
        {false, "1. A1 - T1\r\n2. A2 - T2\r\n3. A3 - T3\r\n"},
    };
    for (const Case& c : cases) {
        ScriptedPrompter prompter;
        frmExportTXT dialog(m_collection, m_selectedKeys, m_allKeys, m_ini, programFolder(), prompter);
        dialog.show();
        typePattern(dialog, kTrackArtistTitle);
        QTest::mouseClick(c.selectedOnly ? dialog.optSelected : dialog.optAll, Qt::LeftButton);
        const QString chosen = m_dir.filePath(c.selectedOnly ? QStringLiteral("selection") : QStringLiteral("all"));
        prompter.saveAnswers.enqueue(chosen);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);

        EXPECT_EQ(Mp3Builder::ReadFile(chosen + QStringLiteral(".txt")), c.file);
        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_EQ(prompter.messages[0].title, QStringLiteral("Lorvane"));
        EXPECT_EQ(prompter.messages[0].text, QStringLiteral("List successfully exported."));
        EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Information);
        EXPECT_EQ(storedPattern(), kTrackArtistTitle);
        EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(frmExportTXTTest, AnExtensionInAnyLetterCaseIsKept)
{
    auto dialog = open();
    m_prompter.saveAnswers.enqueue(m_dir.filePath(QStringLiteral("list.TXT")));
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("list.TXT"))));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("list.TXT.txt"))));
}

TEST_F(frmExportTXTTest, TheChooserStartsInTheLastOrTheDefaultFolder)
{
    const QString last = m_dir.filePath(QStringLiteral("last"));
    const QString fallback = m_dir.filePath(QStringLiteral("default"));
    ASSERT_FALSE(WriteSetting(m_ini, Settings::System::LastDirectory, last));
    ASSERT_FALSE(WriteSetting(m_ini, Settings::General::DefaultFolder, fallback));
    struct Case {
        QString openLastUsed;
        QString folder;
    };
    // Unset, the export takes the last folder.
    for (const Case& c : {Case{QString(), last}, Case{QStringLiteral("1"), last}, Case{QStringLiteral("0"), fallback}}) {
        if (!c.openLastUsed.isEmpty()) {
            ASSERT_FALSE(WriteSetting(m_ini, Settings::General::OpenLastUsedFolder, c.openLastUsed));
        }
        ScriptedPrompter prompter;
        frmExportTXT dialog(m_collection, m_selectedKeys, m_allKeys, m_ini, programFolder(), prompter);
        dialog.show();
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        ASSERT_EQ(prompter.saveRequests.size(), 1);
        EXPECT_EQ(prompter.saveRequests[0].startPath, c.folder + QStringLiteral("/New List.txt"));
        EXPECT_EQ(prompter.saveRequests[0].filters, QStringList{QStringLiteral("Text Files (*.txt)")});
    }
}

TEST_F(frmExportTXTTest, ACancelledChooserKeepsTheDialogOpenAndStoresNothing)
{
    auto dialog = open();
    typePattern(*dialog, kTrackArtistTitle);
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(m_prompter.saveRequests.size(), 1);
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    EXPECT_EQ(storedPattern(), QString());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(frmExportTXTTest, AFailedWriteIsReportedAndKeepsTheDialogOpen)
{
    auto dialog = open();
    typePattern(*dialog, kTrackArtistTitle);
    const QString target = m_dir.filePath(QStringLiteral("no such folder/list.txt"));
    m_prompter.saveAnswers.enqueue(target);
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_EQ(m_prompter.messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(m_prompter.messages[0].text.contains(QStringLiteral("could not be exported")));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(storedPattern(), QString());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(frmExportTXTTest, NeverWritesOverAFileOfTheListAnMp3FileOrAFolder)
{
    // The chooser adds ".txt", so these are the names that reach such a file.
    const QString listed = m_collection.item(m_allKeys[0])->Filename();
    ASSERT_EQ(::symlink(QFile::encodeName(listed).constData(),
                        QFile::encodeName(m_dir.filePath(QStringLiteral("link.txt"))).constData()),
              0);
    ASSERT_TRUE(Mp3Builder::WriteFile(m_dir.filePath(QStringLiteral("audio.txt")), Mp3Builder::SilentMpegFrames(2)));
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("folder.txt"))));
    struct Case {
        const char* name;
        QString target;
        QString refusal;  // follows the target's path
    };
    const Case cases[] = {
        {"a link to a file of the list", QStringLiteral("link.txt"),
         QStringLiteral(" is one of the files this run reads; it is not replaced")},
        {"MPEG audio by a text file's name", QStringLiteral("audio.txt"),
         QStringLiteral(" holds MP3 audio or tags (or cannot be read to tell); it is not replaced")},
        {"a folder", QStringLiteral("folder.txt"), QStringLiteral(" is a folder")},
    };
    const QByteArray listedBytes = Mp3Builder::ReadFile(listed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        frmExportTXT dialog(m_collection, m_selectedKeys, m_allKeys, m_ini, programFolder(), prompter);
        dialog.show();
        typePattern(dialog, kTrackArtistTitle);
        const QString target = m_dir.filePath(c.target);
        const QFileInfo before(target);
        const QByteArray bytesBefore = before.isFile() ? Mp3Builder::ReadFile(target) : QByteArray();
        prompter.saveAnswers.enqueue(target);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);

        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_EQ(prompter.messages[0].text, QStringLiteral("The list was not exported: ") + target + c.refusal);
        EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Warning);
        const QFileInfo after(target);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        if (after.isFile()) {
            EXPECT_EQ(Mp3Builder::ReadFile(target), bytesBefore);
        }
        EXPECT_EQ(Mp3Builder::ReadFile(listed), listedBytes);
        EXPECT_EQ(storedPattern(), QString());
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(frmExportTXTTest, TheAddedExtensionReplacesAnExistingFileOnlyWhenTheUserAgrees)
{
    const QString existing = m_dir.filePath(QStringLiteral("list.txt"));
    ASSERT_TRUE(Mp3Builder::WriteFile(existing, "keep me\r\n"));
    auto dialog = open();
    typePattern(*dialog, QStringLiteral("%ti"));

    m_prompter.saveAnswers.enqueue(m_dir.filePath(QStringLiteral("list")));
    m_prompter.yesNoAnswers.enqueue(false);
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    ASSERT_EQ(m_prompter.questions.size(), 1);
    EXPECT_EQ(m_prompter.questions[0], QStringLiteral("list.txt already exists.\nDo you want to replace it?"));
    EXPECT_EQ(Mp3Builder::ReadFile(existing), QByteArray("keep me\r\n"));
    EXPECT_TRUE(dialog->isVisible());

    m_prompter.saveAnswers.enqueue(m_dir.filePath(QStringLiteral("list")));
    m_prompter.yesNoAnswers.enqueue(true);
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(Mp3Builder::ReadFile(existing), QByteArray("T3\r\nT1\r\n"));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(frmExportTXTTest, CancelClosesWithoutStoringThePattern)
{
    auto dialog = open();
    typePattern(*dialog, kTrackArtistTitle);
    QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
    EXPECT_TRUE(m_prompter.saveRequests.isEmpty());
    EXPECT_EQ(storedPattern(), QString());
}

TEST_F(frmExportTXTTest, EnterInThePatternExports)
{
    storePatterns("%ar - %ti\r\n");
    auto dialog = open();
    typePattern(*dialog, kTrackArtistTitle);
    QTest::keyClick(dialog->cboPattern->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(m_prompter.saveRequests.size(), 1);
    // The typed text is a pattern to use, not an entry to add.
    EXPECT_EQ(dialog->cboPattern->count(), 1);
}

TEST_F(frmExportTXTTest, ShownModallyAndExportedFromInside)
{
    frmExportTXT dialog(m_collection, m_selectedKeys, m_allKeys, m_ini, programFolder(), m_prompter);
    const QString target = m_dir.filePath(QStringLiteral("modal.txt"));
    m_prompter.saveAnswers.enqueue(target);
    QTimer::singleShot(0, &dialog, [&] {
        typePattern(dialog, QStringLiteral("%ar"));
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.showEx(), int(QDialog::Accepted));
    EXPECT_EQ(Mp3Builder::ReadFile(target), QByteArray("A3\r\nA1\r\n"));
}

/// The program's own prompter, with the file chooser answered in advance,
/// so that the success message is a real message box.
class PresetSaveDialogPrompter : public DialogPrompter {
public:
    explicit PresetSaveDialogPrompter(QString answer) : m_answer(std::move(answer)) {}
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QStringList&) override { return m_answer; }

private:
    QString m_answer;
};

TEST_F(frmExportTXTTest, TheSuccessIsToldInARealMessageBox)
{
    const QString target = m_dir.filePath(QStringLiteral("real.txt"));
    PresetSaveDialogPrompter prompter(target);
    frmExportTXT dialog(m_collection, m_selectedKeys, m_allKeys, m_ini, programFolder(), prompter);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &dialog, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        }
    });
    watcher.start(10);
    QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(dialog.cmdOK, Qt::LeftButton); });
    EXPECT_EQ(dialog.showEx(), int(QDialog::Accepted));
    EXPECT_EQ(title, QStringLiteral("Lorvane"));
    EXPECT_EQ(text, QStringLiteral("List successfully exported."));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(Mp3Builder::ReadFile(target), QByteArray("\r\n\r\n"));
}

TEST_F(frmExportTXTTest, CaptionsAndRendering)
{
    storePatterns("%ar - %ti\r\n%tn. %ar - %ti\r\n");
    ASSERT_FALSE(WriteSetting(m_ini, Settings::Export::TxtSelectedPattern, kTrackArtistTitle));
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export"));
    EXPECT_EQ(dialog->lblCaption->text(), QStringLiteral("Export MP3 List To TXT"));
    EXPECT_EQ(dialog->optSelected->text(), QStringLiteral("&Selected Files"));
    EXPECT_EQ(dialog->optAll->text(), QStringLiteral("&Whole List"));
    EXPECT_EQ(dialog->lblPattern->text(), QStringLiteral("&Pattern:"));
    EXPECT_EQ(dialog->cmdPatternAdd->text(), QStringLiteral("+"));
    EXPECT_EQ(dialog->cmdPatternAdd->toolTip(), QStringLiteral("Add Current Pattern To List"));
    EXPECT_EQ(dialog->cmdPatternAdd->height(), dialog->cboPattern->height());
    EXPECT_EQ(dialog->fraLegend->title(), QStringLiteral("Legend"));
    EXPECT_EQ(dialog->lblPreviewHeader->text(), QStringLiteral("Preview:"));
    EXPECT_EQ(dialog->cmdOK->text(), QStringLiteral("&Export"));
    EXPECT_TRUE(dialog->cmdOK->isDefault());
    EXPECT_EQ(dialog->cmdCancel->text(), QStringLiteral("&Cancel"));
    for (const char* name : {"lblCaption", "lblWhatExport", "optSelected", "optAll", "lblPattern", "cboPattern",
                             "cmdPatternAdd", "lblPatternTranslator", "fraLegend", "lblPreviewHeader", "lblPreview",
                             "cmdOK", "cmdCancel"})
        EXPECT_NE(dialog->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;

    const QString screens = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    QDir().mkpath(screens);
    EXPECT_TRUE(dialog->grab().save(screens + QStringLiteral("/frmExportTXT.png")));
}

} // namespace
