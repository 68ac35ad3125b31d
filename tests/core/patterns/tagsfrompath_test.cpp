#include "core/patterns/taggingsettings.h"
#include "core/patterns/tagsfrompath.h"
#include "core/tags/clsid3.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

/// The seven fields after reading `path` by `pattern`; a field the call did
/// not touch keeps the marker "-".
struct Fields {
    const char* artist = "-";
    const char* title = "-";
    const char* album = "-";
    const char* year = "-";
    const char* track = "-";
    const char* comment = "-";
    const char* genre = "-";
};

struct Case {
    const char* pattern;
    const char* path;
    Fields expected;
};

void expectFields(const Case& c, const TaggingSettings& settings)
{
    clsID3 tag;
    for (QString* field : {&tag.Artist, &tag.Title, &tag.Album, &tag.Year, &tag.TrackNumber, &tag.Comments, &tag.Genre})
        *field = QStringLiteral("-");
    TagsFromPath(tag, u8(c.path), u8(c.pattern), settings);
    const std::string where = std::string(c.pattern) + " on " + c.path;
    EXPECT_EQ(tag.Artist, u8(c.expected.artist)) << where;
    EXPECT_EQ(tag.Title, u8(c.expected.title)) << where;
    EXPECT_EQ(tag.Album, u8(c.expected.album)) << where;
    EXPECT_EQ(tag.Year, u8(c.expected.year)) << where;
    EXPECT_EQ(tag.TrackNumber, u8(c.expected.track)) << where;
    EXPECT_EQ(tag.Comments, u8(c.expected.comment)) << where;
    EXPECT_EQ(tag.Genre, u8(c.expected.genre)) << where;
}

Fields artistTitle(const char* artist, const char* title)
{
    Fields f;
    f.artist = artist;
    f.title = title;
    return f;
}

TEST(TagsFromPath, PlainSettings)
{
    const char* queen = "/Music/Queen/Innuendo/01 - Innuendo.mp3";
    Fields innuendo;
    innuendo.artist = "Queen";
    innuendo.album = "Innuendo";
    innuendo.track = "1";
    innuendo.title = "Innuendo";
    Fields titleOnly;
    titleOnly.title = "Song";
    Fields mrX;
    mrX.track = "1";
    mrX.title = "Mr. X";
    Fields intro;
    intro.title = "Intro";
    Fields twoTokens;
    twoTokens.track = "";
    twoTokens.title = "01Song";
    Fields zeros;
    zeros.track = "0";
    zeros.title = "x";
    Fields emptyTrack;
    emptyTrack.track = "";
    emptyTrack.title = "x";
    Fields allFields;
    allFields.year = "1991";
    allFields.comment = "c";
    allFields.genre = "Rock";
    Fields deeper;  // levels missing above the path: whole path, values from the left
    deeper.album = "";
    deeper.artist = "Music";
    deeper.title = "x";
    Fields later;
    later.title = "B";

    const Case cases[] = {
        {"%ar\\%al\\%tn - %ti", queen, innuendo},
        {"%ar/%al/%tn - %ti", queen, innuendo},
        {"%ar//%al\\\\%tn - %ti", queen, innuendo},
        {"\\%ar\\%al\\%tn - %ti", queen, innuendo},          // a leading separator adds no level
        {"%ar/%al\\%tn - %ti", queen, innuendo},
        {"%ti", "/a/b/Song.MP3", titleOnly},
        {"%tn. %ti", "/m/01. Mr. X.mp3", mrX},
        {"%ig - %ti", "/m/2001 - Intro.mp3", intro},
        {"%ar - %ti", "/m/A - B - C.mp3", artistTitle("A", "B - C")},   // lazy
        {"%ar - %ti", "/m/SongOnly.mp3", artistTitle("", "SongOnly")},
        {"%ar - %ti (live)", "/m/Queen - Song.mp3", artistTitle("Queen", "")},
        {"%ar - %ti (live)", "/m/Queen - Song (live) extra.mp3", artistTitle("Queen", "Song")},
        {"(%ar) %ti", "/m/(Queen) Mercury.mp3", artistTitle("Queen", "Mercury")},
        {"%ar-%ti", "/m/Queen - X.mp3", artistTitle("Queen ", " X")},  // not trimmed
        {"%tn%ti", "/m/01Song.mp3", twoTokens},
        {"%tn %ti", "/m/000 x.mp3", zeros},
        {"%tn %ti", "/m/ x.mp3", emptyTrack},
        {"%ti - %ti", "/m/A - B.mp3", later},                // a repeated token keeps the later value
        {"%ar - %TI", "/m/A - B.mp3", artistTitle("", "-")},  // "%TI" is literal text, not found
        {"%d %c %g", "/m/1991 c Rock.mp3", allFields},
        {"%al/%ar/%ti", "/Music/x.mp3", deeper},
        {"", queen, {}},
        {"no tokens here", queen, {}},
        {"%fn - %ti", "/m/%fn - T.mp3", artistTitle("-", "T")},  // "%fn" is ordinary text here
        {"%ti", "/m.d/Song", titleOnly},                        // no extension, dotted folder
        {"%ar - %ti", "/Müsik/Björk - Jóga.mp3", artistTitle("Björk", "Jóga")},
    };
    for (const Case& c : cases)
        expectFields(c, TaggingSettings{});
}

TEST(TagsFromPath, ValuesFromFolderLevels)
{
    Fields acdc;
    acdc.artist = "AC - DC";   // the level separator ends the folder's value, not its " - "
    acdc.track = "1";
    acdc.title = "Hells Bells";
    Fields skipped;
    skipped.artist = "Queen";
    skipped.title = "Song";
    Fields repeated;
    repeated.artist = "Rock";
    repeated.album = "Live";
    repeated.title = "x";
    const Case cases[] = {
        {"%ar/%tn - %ti", "/Music/AC - DC/01 - Hells Bells.mp3", acdc},
        {"%ig/%ar - %ti", "/Music/Various/Queen - Song.mp3", skipped},   // a skipped folder level
        {"%ig/%ar/%al/%ti", "/Rock/Rock/Live/x.mp3", repeated},          // equal folder names
        {"%ar/%ti", "/Music/Queen/My.Song.v2.mp3", artistTitle("Queen", "My.Song.v2")},
    };
    for (const Case& c : cases)
        expectFields(c, TaggingSettings{});
}

TEST(TagsFromPath, CaseAndSubstitutions)
{
    TaggingSettings mixed;
    mixed.caseName = 3;
    expectFields({"%ar - %ti", "/m/ac-dc - back in black.mp3", artistTitle("Ac-dc", "Back In Black")}, mixed);

    TaggingSettings upper;
    upper.caseName = 1;
    expectFields({"%ar - %ti", "/m/Björk - jóga.mp3", artistTitle("BJÖRK", "JÓGA")}, upper);
    TaggingSettings lower;
    lower.caseName = 2;
    expectFields({"%ar - %ti", "/m/ÉDITH - PIAF.mp3", artistTitle("édith", "piaf")}, lower);
    TaggingSettings unknown;
    unknown.caseName = 9;
    expectFields({"%ar - %ti", "/m/aB - cD.mp3", artistTitle("aB", "cD")}, unknown);

    TaggingSettings subs;
    subs.substitutions = {{QStringLiteral("_"), QStringLiteral(" ")}};
    const Case pinkFloyd{"%ar - %ti", "/m/Pink_Floyd - The_Wall.mp3", artistTitle("Pink_Floyd", "The_Wall")};
    expectFields(pinkFloyd, subs);  // switch off: underlines stay
    subs.substitutionsOn = true;
    expectFields({"%ar - %ti", "/m/Pink_Floyd - The_Wall.mp3", artistTitle("Pink Floyd", "The Wall")}, subs);

    // Substitutions run before the case change, and only on values, not on literals.
    TaggingSettings both;
    both.substitutionsOn = true;
    both.substitutions = {{QStringLiteral("_"), QStringLiteral(" ")}, {QStringLiteral("-"), QStringLiteral("+")}};
    both.caseName = 3;
    expectFields({"%ar - %ti", "/m/mc_hammer - u_can't-touch.mp3", artistTitle("Mc Hammer", "U Can't+Touch")}, both);

    // Track numbers: substitutions and case first, then the leading zeros go.
    TaggingSettings track;
    track.substitutionsOn = true;
    track.substitutions = {{QStringLiteral("#"), QString()}};
    Fields trackFields;
    trackFields.track = "7";
    trackFields.title = "x";
    expectFields({"%tn %ti", "/m/#007 x.mp3", trackFields}, track);
}

TEST(TagsFromPath, FindFirstToken)
{
    struct TokenCase { const char* text; qsizetype index; const char* token; };
    const TokenCase cases[] = {
        {"%ar - %ti", 0, "%ar"},
        {"(%ar) %ti", 1, "%ar"},
        {" - %ti", 3, "%ti"},
        {"%AR %x %%d", 8, "%d"},
        {"%fn %fp %ig", 8, "%ig"},   // file tokens are not tagging tokens
        {"100%", -1, ""},
        {"%", -1, ""},
        {"plain", -1, ""},
        {"%t%tn", 2, "%tn"},
    };
    for (const TokenCase& c : cases) {
        const QString text = u8(c.text);
        EXPECT_EQ(FindFirstToken(text), c.index) << c.text;
        if (c.index >= 0) {
            EXPECT_EQ(TaggingTokenAt(text, c.index), u8(c.token)) << c.text;
        }
    }
}

TEST(TagsFromPath, TextHelpers)
{
    struct TextCase { const char* input; const char* expected; };
    const TextCase stripExtension[] = {
        {"My.Song.mp3", "My.Song"}, {"/a.b/Song", "/a.b/Song"}, {"/a/Song.", "/a/Song"}, {"", ""},
    };
    for (const TextCase& c : stripExtension)
        EXPECT_EQ(StripExtension(u8(c.input)), u8(c.expected)) << c.input;
    const TextCase stripZeros[] = {
        {"007", "7"}, {"0", "0"}, {"00", "0"}, {"", ""}, {"10", "10"}, {"0a", "a"},
    };
    for (const TextCase& c : stripZeros)
        EXPECT_EQ(StripLeadingZeros(u8(c.input)), u8(c.expected)) << c.input;
}

} // namespace
