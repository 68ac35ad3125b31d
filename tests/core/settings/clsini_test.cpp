/*
 * Exercises the INI settings reader and writer through a fixture that points a clsINI at a
 * settings.ini inside a temporary folder, seeds it with raw bytes, and inspects the bytes written
 * back. Reads go through ReadSetting with a section, key and fallback. Writes set the object's
 * shared section field before SaveINI, so a write also decides which section a later dummy-section
 * read uses. The tests pin down case-insensitive lookup, trimming, empty-as-default, CR LF output,
 * in-place replacement versus appending, and the typed Settings keys. The last two tests cover how
 * the program folder and the drive root are chosen.
 */
#include "core/settings/clsini.h"
#include "core/settings/programfolder.h"
#include "core/settings/readsetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class IniTest : public ::testing::Test {
protected:
    // The file does not exist yet, and the temporary folder is removed with the fixture, so each
    // test starts with no settings file.
    void SetUp() override { ini.Filename = folder.filePath(QStringLiteral("settings.ini")); }

    // Replaces the whole file, bypassing clsINI, so a test can seed layouts the writer would not
    // produce itself, such as LF endings, comments and mixed letter case.
    void writeFile(const QByteArray& bytes)
    {
        QFile file(ini.Filename);
        // This ASSERT returns only from this helper; the calling test carries on and fails later
        // on its own checks.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray fileBytes()
    {
        QFile file(ini.Filename);
        // A missing file reads as an empty array, so tests can compare expected bytes without a
        // separate existence check.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The fallback "<default>" is a value no seeded entry holds, so a comparison tells a default
    // apart from a stored value. ReadSetting takes the key before the section, the reverse of this
    // helper's order.
    QString read(const char* section, const char* key, const char* fallback = "<default>")
    {
        return ReadSetting(ini, QString::fromUtf8(key), QString::fromUtf8(section), QString::fromUtf8(fallback));
    }

    void write(const char* section, const char* key, const QString& value)
    {
        // The section is a field on the shared object, not an argument, so it must be set before
        // SaveINI. It stays set for later calls, as DummySectionKeepsTheCurrentSection relies on.
        ini.section = QString::fromUtf8(section);
        ASSERT_TRUE(ini.SaveINI(QString::fromUtf8(key), value).ok());
    }

    QTemporaryDir folder;
    clsINI ini;
};

TEST_F(IniTest, ReadingTable)
{
    // The lowercase [tagging] header and the uppercase CASE_NAME key are looked up below in the
    // opposite case.
    writeFile("[tagging]\r\n"
              "CASE_NAME=3\r\n"
              "empty=\r\n"
              "blanks=   \r\n"
              "padded =  a value  \r\n"
              "eq=a=b\r\n"
              "; a comment line\r\n"
              "[RENAME]\r\n"
              "case_name=1\r\n");
    struct Case { const char* section; const char* key; const char* expected; };
    // case_name is stored in both sections with different values, so RENAME giving "1" rather than
    // "3" shows that a lookup stays inside its own section.
    const Case cases[] = {
        {"TAGGING", "case_name", "3"},        // section and key in any letter case
        {"TAGGING", "empty", "<default>"},    // an empty value reads as the default
        {"TAGGING", "blanks", "<default>"},   // blanks only: empty after trimming
        {"TAGGING", "padded", "a value"},     // edge blanks dropped
        {"TAGGING", "eq", "a=b"},             // the key ends at the first "="
        {"TAGGING", "missing", "<default>"},
        {"RENAME", "case_name", "1"},
        {"NOSECTION", "case_name", "<default>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(c.section, c.key), QString::fromUtf8(c.expected)) << c.section << "/" << c.key;
}

TEST_F(IniTest, MissingFileGivesDefaultsAndIsCreatedByTheFirstWrite)
{
    // With no file present, the read returns the fallback passed here.
    EXPECT_EQ(read("TAGGING", "case_name", "0"), QStringLiteral("0"));
    // A read must not create the file; only a write does.
    EXPECT_FALSE(QFileInfo::exists(ini.Filename));
    write("TAGGING", "case_name", QStringLiteral("2"));
    // The new section header keeps the letter case the write used, and every line ends in CR LF.
    EXPECT_EQ(fileBytes(), QByteArray("[TAGGING]\r\ncase_name=2\r\n"));
}

TEST_F(IniTest, EmptyFilenameFailsToWriteAndReadsDefaults)
{
    ini.Filename.clear();
    ini.section = QStringLiteral("TAGGING");
    // An empty Filename makes SaveINI fail and makes OpenINI return its fallback "d". OpenINI
    // takes no section argument, so it uses the one set just above.
    EXPECT_FALSE(ini.SaveINI(QStringLiteral("x"), QStringLiteral("1")).ok());
    EXPECT_EQ(ini.OpenINI(QStringLiteral("x"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(IniTest, WritingReplacesInPlaceAppendsToSectionAndAddsSections)
{
    // The seed uses LF endings, a leading comment, a blank line between sections and mixed-case
    // names. The rewrite must keep all of these, apart from turning every ending into CR LF.
    writeFile("; my settings\n"
              "\n"
              "[Rename]\n"
              "Case_Name = 1\n"
              "\n"
              "[tagging]\n"
              "case_name=0\n"
              "other=x\n");
    write("TAGGING", "case_name", QStringLiteral("3"));       // only TAGGING's line changes
    write("RENAME", "number_of_digits", QStringLiteral("4")); // end of RENAME, before the blank line
    write("EXPORT", "txt_selected_pattern", QStringLiteral("%ar - %ti"));
    write("TAGGING", "erase_existing tags", QString());       // an empty value keeps "key="
    // Untouched lines keep their exact text, including the spaces around "=" in the RENAME line. A
    // new key in an existing section goes after that section's last entry, before the blank line.
    // A new section is appended at the end of the file.
    EXPECT_EQ(fileBytes(), QByteArray("; my settings\r\n"
                                      "\r\n"
                                      "[Rename]\r\n"
                                      "Case_Name = 1\r\n"
                                      "number_of_digits=4\r\n"
                                      "\r\n"
                                      "[tagging]\r\n"
                                      "case_name=3\r\n"
                                      "other=x\r\n"
                                      "erase_existing tags=\r\n"
                                      "[EXPORT]\r\n"
                                      "txt_selected_pattern=%ar - %ti\r\n"));
    // The key written with spaces around "=" still reads back after the rewrite.
    EXPECT_EQ(read("RENAME", "case_name"), QStringLiteral("1"));
    // An empty value written as "key=" reads as the fallback, like one seeded by hand.
    EXPECT_EQ(read("TAGGING", "erase_existing tags", "0"), QStringLiteral("0"));
    // Keys differing only by a space versus an underscore stay distinct.
    EXPECT_EQ(read("TAGGING", "erase_existing_tags", "none"), QStringLiteral("none"));
}

TEST_F(IniTest, DummySectionKeepsTheCurrentSection)
{
    write("RENAME", "number_of_digits", QStringLiteral("5"));
    write("TAGGING", "number_of_digits", QStringLiteral("7"));
    // Besides returning the fallback for an absent key, this read leaves the shared section at
    // RENAME, replacing TAGGING from the last write.
    EXPECT_EQ(read("RENAME", "case_name", "0"), QStringLiteral("0"));
    // The name "this_is_dummy" is not looked up. The read goes to the section set last, RENAME,
    // and gives 5 rather than the fallback 2.
    EXPECT_EQ(read("this_is_dummy", "number_of_digits", "2"), QStringLiteral("5"));
    // A write sets the shared section too.
    write("TAGGING", "case_name", QStringLiteral("1"));
    EXPECT_EQ(read("this_is_dummy", "number_of_digits", "2"), QStringLiteral("7"));
}

TEST_F(IniTest, InterleavedReadsAndWritesOfSeveralSections)
{
    const char* sections[] = {"SYSTEM", "GENERAL", "TAGGING", "RENAME", "DIALOGS"};
    for (int round = 0; round < 3; ++round)
        for (int s = 0; s < 5; ++s)
            for (int k = 0; k < 4; ++k) {
                const QString key = QStringLiteral("key%1").arg(k);
                write(sections[s], key.toUtf8().constData(), QStringLiteral("%1-%2-%3").arg(round).arg(s).arg(k));
                // The read section (s + 2) % 5 is written later in this round when its index is
                // above s. In round 0 it is then still absent and gives "-"; otherwise it holds
                // the previous round's value. Example: s = 0 reads sections[2], giving "-" in
                // round 0 and "0-2-0" in round 1. When the index wraps below s, as for s = 3
                // reading sections[0], it already holds this round's value, "round-0-0".
                EXPECT_EQ(read(sections[(s + 2) % 5], "key0", "-"),
                          round == 0 && (s + 2) % 5 > s ? QStringLiteral("-")
                                                        : QStringLiteral("%1-%2-0").arg((s + 2) % 5 > s ? round - 1 : round).arg((s + 2) % 5));
            }
    // After the last round, every key holds its round-2 value.
    for (int s = 0; s < 5; ++s)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(read(sections[s], QStringLiteral("key%1").arg(k).toUtf8().constData()), QStringLiteral("2-%1-%2").arg(s).arg(k));
    // Each section holds its four keys once: 5 headers + 20 value lines.
    EXPECT_EQ(fileBytes().count("\r\n"), 25);
}

TEST_F(IniTest, LongValuesReadBackWhole)
{
    // 5000 characters plus a trailing non-ASCII one check that the value is not cut at any length
    // and that the last character survives the write and the read.
    const QString value = QString(5000, u'x') + QStringLiteral("\u00E9end");
    write("TAGGING", "substitutions_container", value);
    EXPECT_EQ(read("TAGGING", "substitutions_container"), value);
}

TEST_F(IniTest, SeesChangesMadeByHandBetweenReads)
{
    write("TAGGING", "case_name", QStringLiteral("1"));
    EXPECT_EQ(read("TAGGING", "case_name"), QStringLiteral("1"));
    // The second read must see this hand edit, not a value kept from the earlier write. The new
    // value is also longer than the old one.
    writeFile("[TAGGING]\r\ncase_name=2 and longer\r\n");
    EXPECT_EQ(read("TAGGING", "case_name"), QStringLiteral("2 and longer"));
}

TEST_F(IniTest, KnownKeysReadTheirDefaultsAndFlags)
{
    // A Settings key carries its own section, name and default, so no section is set first. With
    // no file, NumberOfDigits reads its default "2".
    EXPECT_EQ(ReadSetting(ini, Settings::Rename::NumberOfDigits), QStringLiteral("2"));
    // MoveFolder's default is computed as the drive root of an empty path.
    EXPECT_EQ(ReadSetting(ini, Settings::Rename::MoveFolder), DriveRootOf(QString()));
    EXPECT_TRUE(ReadFlag(ini, Settings::Rename::DeleteEmptyFoldersInPanel));
    EXPECT_FALSE(ReadFlag(ini, Settings::Rename::DeleteEmptyFolders));

    ASSERT_TRUE(WriteSetting(ini, Settings::Rename::NumberOfDigits, QStringLiteral("x")).ok());
    // ReadNumber falls back to the key's default, 2, when the stored text "x" is not a number.
    EXPECT_EQ(ReadNumber(ini, Settings::Rename::NumberOfDigits), 2);
    ASSERT_TRUE(WriteFlag(ini, Settings::Tagging::EraseExistingTags, true).ok());
    // WriteFlag stores true as "1", under a key name that contains a space.
    EXPECT_TRUE(fileBytes().contains("erase_existing tags=1\r\n"));
    // columnKeyName builds a per-column key name from the index.
    EXPECT_EQ(Settings::System::columnKeyName(3), QStringLiteral("column(3)"));
}

TEST(ProgramFolder, PortableFolderWinsOverTheConfigFolder)
{
    QTemporaryDir executable, config;
    // With no settings.ini beside the executable, the result is a named subfolder of the config
    // folder, ending in "/". The check below shows it is created.
    const QString configFolder = ProgramFolderFor(executable.path(), config.path());
    EXPECT_EQ(configFolder, config.path() + QStringLiteral("/lorvane/"));
    EXPECT_TRUE(QDir(configFolder).exists());

    // An empty file is enough: its presence, not its contents, selects the executable's folder.
    QFile marker(executable.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_EQ(ProgramFolderFor(executable.path(), config.path()), executable.path() + u'/');
}

TEST(ProgramFolder, DriveRootIsTheHomeFolder)
{
    // The drive root of any path is the home folder with a trailing slash.
    EXPECT_EQ(DriveRootOf(QStringLiteral("/usr/bin")), QDir::homePath() + u'/');
}

} // namespace
