// The new paths that rename patterns give, each checked in preview mode (the
// disk untouched) and then by a real move to that very path.

#include "core/patterns/renameonefile.h"
#include "core/patterns/renamesettings.h"
#include "core/text/resultline.h"
#include "core/tags/clsid3.h"
#include "renametestfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace RenameTest;

namespace {

using Setup = void (*)(RenameSettings&, clsID3&, const QString& root);

struct RenameCase {
    const char* name;
    const char* pattern;
    Setup setup;
    const char* expected; ///< below the temporary folder
};

void PrintTo(const RenameCase& c, std::ostream* out)
{
    *out << c.name;
}

void queenTags(clsID3& tag)
{
    tag.Artist = QStringLiteral("Queen");
    tag.Album = QStringLiteral("Innuendo");
    tag.TrackNumber = QStringLiteral("1");
    tag.Title = QStringLiteral("Innuendo");
    tag.Year = QStringLiteral("1991");
    tag.Genre = QStringLiteral("Rock");
}

class RenamePatterns : public ::testing::TestWithParam<RenameCase> {};

} // namespace

TEST_P(RenamePatterns, PreviewAndMoveAgree)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString oldPath = dir.path() + QStringLiteral("/Music/Unsorted/x.mp3");
    ASSERT_TRUE(WriteBytes(oldPath, "audio"));
    clsID3 tag;
    tag.setFilename(oldPath);
    queenTags(tag);
    RenameSettings settings;
    if (GetParam().setup)
        GetParam().setup(settings, tag, dir.path());
    const QString expected = dir.path() + u'/' + QString::fromUtf8(GetParam().expected);

    QString line;
    EXPECT_EQ(RenameOneFile(tag, QString::fromUtf8(GetParam().pattern), true, settings, line), expected);
    EXPECT_EQ(tag.Filename(), oldPath);
    EXPECT_EQ(Entries(dir.path()), QStringList{"Music"});
    EXPECT_EQ(Entries(dir.path() + QStringLiteral("/Music/Unsorted")), QStringList{"x.mp3"});

    EXPECT_EQ(RenameOneFile(tag, QString::fromUtf8(GetParam().pattern), false, settings, line), expected);
    EXPECT_EQ(line, ResultLine(expected, true, kRenamedMessage));
    EXPECT_EQ(tag.Filename(), expected);
    EXPECT_EQ(ReadBytes(expected), "audio");
    if (expected != oldPath) {
        EXPECT_FALSE(Exists(oldPath));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RenamePatterns,
    ::testing::Values(
        RenameCase{"LevelsTakeThePlaceOfTheOldOnes", "%ar\\%al\\%tn - %ti",
                   [](RenameSettings& s, clsID3&, const QString&) { s.padTrackNumber = true; },
                   "Queen/Innuendo/01 - Innuendo.mp3"},
        RenameCase{"MoveFolderWithoutFinalSeparator", "%ar\\%al\\%tn - %ti",
                   [](RenameSettings& s, clsID3&, const QString& root) {
                       s.padTrackNumber = true;
                       s.moveFolders = true;
                       s.moveFolder = root + QStringLiteral("/Sorted");
                   },
                   "Sorted/Queen/Innuendo/01 - Innuendo.mp3"},
        RenameCase{"UnallowedCharactersInValues", "%ar - %ti",
                   [](RenameSettings&, clsID3& t, const QString&) { t.Title = QStringLiteral("AC/DC: Live?"); },
                   "Music/Unsorted/Queen - AC_DC_ Live_.mp3"},
        RenameCase{"MergedUnallowedCharacters", "%ti",
                   [](RenameSettings& s, clsID3& t, const QString&) {
                       s.mergeUnallowed = true;
                       t.Title = QStringLiteral("a // b");
                   },
                   "Music/Unsorted/a _ b.mp3"},
        RenameCase{"UnmergedUnallowedCharacters", "%ti",
                   [](RenameSettings&, clsID3& t, const QString&) { t.Title = QStringLiteral("x /// y"); },
                   "Music/Unsorted/x ___ y.mp3"},
        RenameCase{"PatternEndingInASeparatorKeepsTheName", "%ar\\", nullptr, "Music/Queen/x.mp3"},
        RenameCase{"EmptyPatternKeepsThePath", "", nullptr, "Music/Unsorted/x.mp3"},
        RenameCase{"EmptyPatternWithExtensionInCapitals", "",
                   [](RenameSettings& s, clsID3&, const QString&) { s.caseExt = 1; }, "Music/Unsorted/x.MP3"},
        RenameCase{"UnknownExtensionCaseKeepsIt", "%ti",
                   [](RenameSettings& s, clsID3&, const QString&) { s.caseExt = 9; }, "Music/Unsorted/Innuendo.mp3"},
        RenameCase{"MixedCaseAfterUnderline", "%ar - %ti",
                   [](RenameSettings& s, clsID3& t, const QString&) {
                       s.caseName = 3;
                       t.Artist = QStringLiteral("mc_hammer");
                   },
                   "Music/Unsorted/Mc_Hammer - Innuendo.mp3"},
        RenameCase{"ValueHoldingALaterToken", "%ti",
                   [](RenameSettings&, clsID3& t, const QString&) { t.Title = QStringLiteral("by %ar"); },
                   "Music/Unsorted/by Queen.mp3"},
        RenameCase{"TrackNumberPaddedToThreeDigits", "%tn",
                   [](RenameSettings& s, clsID3& t, const QString&) {
                       s.padTrackNumber = true;
                       s.numberOfDigits = 3;
                       t.TrackNumber = QStringLiteral("7");
                   },
                   "Music/Unsorted/007.mp3"},
        RenameCase{"TrackNumberUnpadded", "%tn",
                   [](RenameSettings&, clsID3& t, const QString&) { t.TrackNumber = QStringLiteral("7"); },
                   "Music/Unsorted/7.mp3"},
        RenameCase{"FolderNameEndingInADot", "%ar/%al/%ti",
                   [](RenameSettings&, clsID3& t, const QString&) { t.Album = QStringLiteral("Vol."); },
                   "Queen/Vol/Innuendo.mp3"},
        RenameCase{"AccentsKept", "%ar",
                   [](RenameSettings&, clsID3& t, const QString&) { t.Artist = QString::fromUtf8("Motörhead"); },
                   "Music/Unsorted/Motörhead.mp3"},
        RenameCase{"AccentsRemoved", "%ar",
                   [](RenameSettings& s, clsID3& t, const QString&) {
                       s.trimDiacritics = true;
                       t.Artist = QString::fromUtf8("Motörhead Café");
                   },
                   "Music/Unsorted/Motorhead Cafe.mp3"},
        RenameCase{"SubstitutionsInNames", "%ti",
                   [](RenameSettings& s, clsID3& t, const QString&) {
                       s.substitutions = true;
                       s.substitutionList = {{QStringLiteral("?"), QStringLiteral("-")},
                                             {QStringLiteral(" - "), QStringLiteral(": ")}};
                       t.Title = QStringLiteral("Why? - Live");
                   },
                   "Music/Unsorted/Why-_ Live.mp3"},
        RenameCase{"SubstitutionsOffLeaveTheValue", "%ti",
                   [](RenameSettings& s, clsID3& t, const QString&) {
                       s.substitutionList = {{QStringLiteral("?"), QStringLiteral("-")}};
                       t.Title = QStringLiteral("Why?");
                   },
                   "Music/Unsorted/Why_.mp3"},
        RenameCase{"IgnoreTokenRemovedFileNameTokenKept", "%ig%ti %fn", nullptr, "Music/Unsorted/Innuendo %fn.mp3"},
        RenameCase{"LeadingSeparatorDropped", "/%ar", nullptr, "Music/Unsorted/Queen.mp3"},
        RenameCase{"SeparatorRunsAreOneLevel", "%ar\\\\//%ti", nullptr, "Music/Queen/Innuendo.mp3"},
        RenameCase{"EmptyValueAddsNoLevel", "%ar/%al/%ti",
                   [](RenameSettings&, clsID3& t, const QString&) { t.Album.clear(); }, "Music/Queen/Innuendo.mp3"},
        RenameCase{"FolderOfDotsOnlyVanishes", "%ar/%al/%ti",
                   [](RenameSettings&, clsID3& t, const QString&) { t.Album = QStringLiteral(".."); },
                   "Queen/Innuendo.mp3"}),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

TEST(RenamePatternDeeperThanThePath, KeepsTheRootAsBase)
{
    QTemporaryDir dir;
    const QString oldPath = dir.path() + QStringLiteral("/x.mp3");
    ASSERT_TRUE(WriteBytes(oldPath, "audio"));
    clsID3 tag;
    tag.setFilename(oldPath);
    tag.Title = QStringLiteral("Song");
    QString pattern;
    for (int level = 0; level < 40; ++level)
        pattern += QStringLiteral("L%1/").arg(level);
    pattern += QStringLiteral("%ti");
    QString line;
    // Preview only: the target lies outside the temporary folder.
    const QString target = RenameOneFile(tag, pattern, true, RenameSettings(), line);
    EXPECT_EQ(target, u'/' + pattern.left(pattern.size() - 3) + QStringLiteral("Song.mp3"));
    EXPECT_EQ(ReadBytes(oldPath), "audio");
}

TEST(BaseFolderOf, RemovesLevelsButNeverTheRoot)
{
    const struct {
        const char* path;
        int levels;
        const char* expected;
    } cases[] = {{"/D/Music/Unsorted/x.mp3", 3, "/D/"}, {"/D/Music/Unsorted/x.mp3", 1, "/D/Music/Unsorted/"},
                 {"/D/Music/Unsorted/x.mp3", 4, "/"},  {"/D/Music/Unsorted/x.mp3", 9, "/"},
                 {"/x.mp3", 1, "/"},                   {"/x.mp3", 0, "/x.mp3"}};
    for (const auto& c : cases)
        EXPECT_EQ(BaseFolderOf(QString::fromUtf8(c.path), c.levels), QString::fromUtf8(c.expected))
            << c.path << " " << c.levels;
}
