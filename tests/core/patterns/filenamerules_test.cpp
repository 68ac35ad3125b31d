#include "core/patterns/filenamerules.h"
#include "core/patterns/patternlanguage.h"
#include "core/patterns/renamesettings.h"
#include "core/settings/clsini.h"
#include "core/settings/programfolder.h"
#include "core/settings/readsetting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SafeCase {
    const char* value;
    bool merge;
    bool trimAccents;
    const char* expected;
};

class MakeFileNameSafeTable : public ::testing::TestWithParam<SafeCase> {};

} // namespace

TEST_P(MakeFileNameSafeTable, GivesTheSafeName)
{
    RenameSettings settings;
    settings.mergeUnallowed = GetParam().merge;
    settings.trimDiacritics = GetParam().trimAccents;
    EXPECT_EQ(MakeFileNameSafe(QString::fromUtf8(GetParam().value), settings), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakeFileNameSafeTable,
    ::testing::Values(SafeCase{"AC/DC: Live?", false, false, "AC_DC_ Live_"},
                      SafeCase{"x /// y", false, false, "x ___ y"},
                      SafeCase{"x /// y", true, false, "x _ y"},
                      SafeCase{"a // b", true, false, "a _ b"},
                      // Only runs of one and the same character merge.
                      SafeCase{"a:/b", true, false, "a__b"},
                      SafeCase{"\"*/:<>?\\|", false, false, "_________"},
                      SafeCase{"**??||", true, false, "___"},
                      SafeCase{"tab\there\r\nend", false, false, "tab_here__end"},
                      SafeCase{"Café Müller", false, false, "Café Müller"},
                      SafeCase{"Café Müller", false, true, "Cafe Muller"},
                      SafeCase{"Øresund Straße", false, true, "Oresund Strasse"}));

TEST(CollapseRuns, MergesEveryRunOfTheCharacter)
{
    EXPECT_EQ(CollapseRuns(QStringLiteral("a///b/c//"), u'/'), QStringLiteral("a/b/c/"));
    EXPECT_EQ(CollapseRuns(QStringLiteral("a::b"), u'/'), QStringLiteral("a::b"));
}

TEST(ZeroPad, PadsToTheWidthWithoutBlanks)
{
    const struct {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {{"7", 2, "07"}, {"12", 2, "12"}, {"123", 2, "123"}, {"", 2, "00"},
                 {"3_12", 2, "3_12"}, {" 7 ", 3, "007"}, {"7", 0, "7"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZeroPad(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.expected)) << c.text;
}

TEST(TrimFolderNameEnds, TrimsFolderNamesButNotTheFileName)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {{"Artist/Vol./01 - Title.", "Artist/Vol/01 - Title."},
                 {"A. ./x", "A/x"},
                 {"Artist /Album . /Track ", "Artist/Album/Track "},
                 {"../x", "/x"},
                 {"plain/name", "plain/name"}};
    for (const auto& c : cases)
        EXPECT_EQ(TrimFolderNameEnds(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected)) << c.path;
}

TEST(ApplyExtensionCase, FollowsTheChoice)
{
    const struct {
        int choice;
        const char* expected;
    } cases[] = {{0, ".mp3"}, {1, ".MP3"}, {2, ".mp3"}, {3, ".Mp3"}, {9, ".mp3"}, {-1, ".mp3"}};
    for (const auto& c : cases) {
        RenameSettings settings;
        settings.caseExt = c.choice;
        EXPECT_EQ(ApplyExtensionCase(QStringLiteral(".mp3"), settings), QString::fromUtf8(c.expected)) << c.choice;
    }
}

TEST(ApplyNameCase, FollowsTheChoice)
{
    const struct {
        int choice;
        const char* expected;
    } cases[] = {{0, "mc_hammer IS élan"}, {1, "MC_HAMMER IS ÉLAN"}, {2, "mc_hammer is élan"},
                 {3, "Mc_Hammer Is Élan"}, {7, "mc_hammer IS élan"}};
    for (const auto& c : cases) {
        RenameSettings settings;
        settings.caseName = c.choice;
        EXPECT_EQ(ApplyNameCase(QString::fromUtf8("mc_hammer IS élan"), settings), QString::fromUtf8(c.expected))
            << c.choice;
    }
}

TEST(PrepareRenameValue, SubstitutesThenMakesSafeThenCasesThenPads)
{
    RenameSettings settings;
    settings.substitutions = true;
    settings.substitutionList = {{QStringLiteral("?"), QStringLiteral("-")}, {QStringLiteral("and"), QStringLiteral("/")}};
    settings.caseName = 3;
    // What a substitution puts in is made safe, and mixed case starts a word after "_".
    EXPECT_EQ(PrepareRenameValue(QStringLiteral("why? rock and roll"), Tokens::kTitle, settings),
              QStringLiteral("Why- Rock _ Roll"));
    settings.substitutions = false;
    EXPECT_EQ(PrepareRenameValue(QStringLiteral("why?"), Tokens::kTitle, settings), QStringLiteral("Why_"));

    settings = RenameSettings();
    settings.padTrackNumber = true;
    settings.numberOfDigits = 3;
    EXPECT_EQ(PrepareRenameValue(QStringLiteral("7"), Tokens::kTrackNumber, settings), QStringLiteral("007"));
    EXPECT_EQ(PrepareRenameValue(QStringLiteral("7"), Tokens::kTitle, settings), QStringLiteral("7"));
    EXPECT_EQ(PrepareRenameValue(QStringLiteral("3/12"), Tokens::kTrackNumber, settings), QStringLiteral("3_12"));
    settings.padTrackNumber = false;
    EXPECT_EQ(PrepareRenameValue(QStringLiteral("7"), Tokens::kTrackNumber, settings), QStringLiteral("7"));
}

TEST(RenameSettings, ReadsTheRenameKeysOnce)
{
    QTemporaryDir dir;
    clsINI ini;
    ini.Filename = SettingsFilePath(dir.path());
    using namespace Settings::Rename;
    const RenameSettings defaults = RenameSettings::read(ini);
    EXPECT_FALSE(defaults.substitutions);
    EXPECT_FALSE(defaults.deleteEmptyFolders);
    EXPECT_FALSE(defaults.moveFolders);
    EXPECT_EQ(defaults.moveFolder, DriveRootOf(dir.path()));
    EXPECT_EQ(defaults.numberOfDigits, 2);
    EXPECT_EQ(defaults.caseName, 0);

    WriteSetting(ini, Substitutions, QStringLiteral("1"));
    WriteSetting(ini, SubstitutionsContainer, QStringLiteral(";a\x1d" "b;"));
    WriteSetting(ini, CaseName, QStringLiteral("3"));
    WriteSetting(ini, CaseExt, QStringLiteral("1"));
    WriteSetting(ini, TracknumberFormatting, QStringLiteral("1"));
    WriteSetting(ini, NumberOfDigits, QStringLiteral("4"));
    WriteSetting(ini, MergeUnallowedCharacters, QStringLiteral("1"));
    WriteSetting(ini, TrimDiacriticalMarks, QStringLiteral("1"));
    WriteSetting(ini, MoveFolders, QStringLiteral("1"));
    WriteSetting(ini, MoveFolder, QStringLiteral("/music/sorted"));
    WriteSetting(ini, DeleteEmptyFolders, QStringLiteral("1"));
    const RenameSettings read = RenameSettings::read(ini);
    EXPECT_TRUE(read.substitutions);
    EXPECT_EQ(read.substitutionList, (SubstitutionList{{QStringLiteral("a"), QStringLiteral("b")}}));
    EXPECT_EQ(read.caseName, 3);
    EXPECT_EQ(read.caseExt, 1);
    EXPECT_TRUE(read.padTrackNumber);
    EXPECT_EQ(read.numberOfDigits, 4);
    EXPECT_TRUE(read.mergeUnallowed);
    EXPECT_TRUE(read.trimDiacritics);
    EXPECT_TRUE(read.moveFolders);
    EXPECT_EQ(read.moveFolder, QStringLiteral("/music/sorted"));
    EXPECT_TRUE(read.deleteEmptyFolders);

    // A width that cannot be used falls back to 2 instead of failing every file.
    for (const char* width : {"x", "12", "-1"}) {
        WriteSetting(ini, NumberOfDigits, QString::fromUtf8(width));
        EXPECT_EQ(RenameSettings::read(ini).numberOfDigits, 2) << width;
    }
}
