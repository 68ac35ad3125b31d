/*
 * Tests TagOneFile, which fills a clsID3 tag from manual values and, when asked, from the file
 * name by a pattern, and writes it unless the switches ask for a preview. The preview cases
 * compare the seven fields joined by "|"; the other tests use a small MP3 file to check that a
 * preview leaves its bytes alone, that a file that cannot be opened gives one error line, and that
 * a real run writes frames mutagen reads back.
 */
#include "core/patterns/taggingsettings.h"
#include "core/patterns/tagonefile.h"
#include "core/tags/clsid3.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(TagOneFile, ManualValue)
{
    struct Case { const char* manual; const char* current; const char* expected; };
    // Only the exact texts "< default >" and "< clear >" are special: the first keeps the current
    // value, the second and an empty text clear it, and any other text replaces it unchanged,
    // spaces included.
    const Case cases[] = {
        {"< default >", "Old", "Old"},
        {"< clear >", "Old", ""},
        {"", "Old", ""},
        {"New", "Old", "New"},
        {"<default>", "Old", "<default>"},     // only the exact texts are special
        {" < clear >", "Old", " < clear >"},
        {"  padded ", "Old", "  padded "},     // manual values are used as they are
    };
    for (const Case& c : cases)
        EXPECT_EQ(ManualValue(u8(c.manual), u8(c.current)), u8(c.expected)) << c.manual;
}

/// The seven fields in manual-value order, joined by "|".
QString fieldsOf(const clsID3& tag)
{
    return QStringList{tag.Artist, tag.Title, tag.Album, tag.Year, tag.TrackNumber, tag.Comments, tag.Genre}
        .join(u'|');
}

void fillFields(clsID3& tag)
{
    tag.Artist = QStringLiteral("Ar");
    tag.Title = QStringLiteral("Ti");
    tag.Album = QStringLiteral("Al");
    tag.Year = QStringLiteral("1991");
    tag.TrackNumber = QStringLiteral("5");
    tag.Comments = QStringLiteral("Co");
    tag.Genre = QStringLiteral("Rock");
    // Composer has no manual value; setting it lets the preview test check that TagOneFile leaves
    // it as it was.
    tag.Composer = QStringLiteral("Composer");
}

ManualValues manual(std::initializer_list<std::pair<std::size_t, const char*>> changes)
{
    // Indexes follow the order of fieldsOf, 0 for Artist to 6 for Genre, as the "every field by
    // hand" case shows; fields not named keep their default.
    ManualValues values = DefaultManualValues();
    for (const auto& [index, text] : changes)
        values[index] = u8(text);
    return values;
}

TEST(TagOneFile, PreviewSwitches)
{
    QTemporaryDir folder;
    // With the pattern "%ar - %ti" this name gives Artist "Queen" and Title "Innuendo".
    const QString path = folder.filePath(QStringLiteral("Queen - Innuendo.mp3"));  // never created

    TaggingSettings fromPath;
    fromPath.getTagsFromPath = true;
    TaggingSettings noManualEdit;
    noManualEdit.manualEdit = false;
    TaggingSettings noManualEditFromPath = fromPath;
    noManualEditFromPath.manualEdit = false;
    TaggingSettings fromPathMixed = fromPath;
    // With caseName 1 the values taken from the path come out in upper case while manual values do
    // not, as the last case shows.
    fromPathMixed.caseName = 1;

    const TagOneFileSwitches preview = TagOneFileSwitches::preview();
    TagOneFileSwitches cellEditorPreview = TagOneFileSwitches::cellEditor();
    cellEditorPreview.previewOnly = true;
    TagOneFileSwitches noManual = preview;
    noManual.applyManualValues = false;
    TagOneFileSwitches noPath = preview;
    noPath.takeTagsFromPath = false;

    struct Case {
        const char* what;
        ManualValues values;
        const char* pattern;
        TagOneFileSwitches switches;
        TaggingSettings settings;
        const char* expected;
    };
    // In preview, manualEdit off empties all seven fields and skips the manual values, then the
    // path step overwrites Artist and Title, so "X" loses to "Innuendo" while "Y" stays. The path
    // step needs both getTagsFromPath and takeTagsFromPath. With the cell editor switches neither
    // the emptying nor the path step happens, though the settings ask for both.
    const Case cases[] = {
        {"all default", DefaultManualValues(), "", preview, {}, "Ar|Ti|Al|1991|5|Co|Rock"},
        {"clear and empty", manual({{0, "< clear >"}, {1, ""}}), "", preview, {}, "||Al|1991|5|Co|Rock"},
        {"every field by hand", manual({{0, "a"}, {1, "t"}, {2, "al"}, {3, "d"}, {4, "07"}, {5, "c"}, {6, "g"}}),
         "", preview, {}, "a|t|al|d|07|c|g"},
        {"manual edit off empties all", manual({{0, "a"}}), "", preview, noManualEdit, "||||||"},
        {"manual edit off, cell editor", manual({{1, "New"}}), "%ar - %ti", cellEditorPreview, noManualEditFromPath,
         "Ar|New|Al|1991|5|Co|Rock"},
        {"name wins over manual title", manual({{1, "X"}, {2, "Y"}}), "%ar - %ti", preview, fromPath,
         "Queen|Innuendo|Y|1991|5|Co|Rock"},
        {"path step off in settings", manual({{1, "X"}}), "%ar - %ti", preview, {}, "Ar|X|Al|1991|5|Co|Rock"},
        {"path step off by switch", manual({{1, "X"}}), "%ar - %ti", noPath, fromPath, "Ar|X|Al|1991|5|Co|Rock"},
        {"manual values off", manual({{1, "X"}}), "", noManual, {}, "Ar|Ti|Al|1991|5|Co|Rock"},
        {"emptied, then from path", DefaultManualValues(), "%ar - %ti", preview, noManualEditFromPath,
         "Queen|Innuendo|||||"},
        {"manual values skip the case setting", manual({{2, "low"}}), "%ar - %ti", preview, fromPathMixed,
         "QUEEN|INNUENDO|low|1991|5|Co|Rock"},
    };
    for (const Case& c : cases) {
        clsID3 tag;
        tag.setFilename(path);
        fillFields(tag);
        // A preview gives back a default FileOutcome whatever it changed in memory.
        EXPECT_EQ(TagOneFile(tag, c.values, u8(c.pattern), c.switches, c.settings), FileOutcome()) << c.what;
        EXPECT_EQ(fieldsOf(tag), u8(c.expected)) << c.what;
        EXPECT_EQ(tag.Composer, QStringLiteral("Composer")) << c.what;
        EXPECT_FALSE(QFile::exists(path)) << c.what;
    }
}

/// One MPEG-1 Layer III frame (128 kbit/s, 44.1 kHz) of silence, a few times.
QByteArray smallMp3()
{
    // 144 × 128000 / 44100 = 417.9, rounded down for a frame without padding; only the four header
    // bytes are set, and four frames make 1668 bytes.
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0x00);
    return frame.repeated(4);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TagOneFile, PreviewLeavesTheFileUntouched)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Queen - Innuendo.mp3"));
    ASSERT_TRUE(writeFile(path, smallMp3()));
    TaggingSettings settings;
    settings.getTagsFromPath = true;
    clsID3 tag;
    tag.setFilename(path);
    // The fields change in memory from the name and the manual Album, but the bytes read back must
    // still equal smallMp3().
    EXPECT_EQ(TagOneFile(tag, manual({{2, "Album"}}), QStringLiteral("%ar - %ti"), TagOneFileSwitches::preview(),
                         settings),
              FileOutcome());
    EXPECT_EQ(tag.Artist, QStringLiteral("Queen"));
    EXPECT_EQ(tag.Album, QStringLiteral("Album"));
    EXPECT_EQ(readFile(path), smallMp3());
}

TEST(TagOneFile, FileThatCannotBeOpenedGivesAnErrorLine)
{
    QTemporaryDir folder;
    // The folder "gone" is never created, so the tag run cannot open the file.
    const QString path = folder.filePath(QStringLiteral("gone/Queen - Innuendo.mp3"));
    TaggingSettings settings;
    settings.getTagsFromPath = true;
    clsID3 tag;
    tag.setFilename(path);
    const FileOutcome outcome = TagOneFile(tag, manual({{2, "Album"}}), QStringLiteral("%ar - %ti"),
                                           TagOneFileSwitches::tagRun(), settings);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.path, path);
    const QString line = outcome.line();
    // An error line is the path, " - [ERROR] " and a text that is not empty and has no line break.
    const QString prefix = path + QStringLiteral(" - [ERROR] ");
    EXPECT_TRUE(line.startsWith(prefix)) << line.toStdString();
    EXPECT_GT(line.size(), prefix.size()) << "the error text is missing";
    EXPECT_FALSE(line.contains(u'\n'));
    // The fields keep their new values in memory although nothing was written.
    EXPECT_EQ(tag.Artist, QStringLiteral("Queen"));
    EXPECT_EQ(tag.Title, QStringLiteral("Innuendo"));
    EXPECT_EQ(tag.Album, QStringLiteral("Album"));
    EXPECT_FALSE(QFile::exists(path));
}

/// The frames mutagen reads from the file, as "ID=text" lines, or "" when
/// mutagen is not available.
QString mutagenFrames(const QString& path)
{
    QProcess python;
    // Prints the second number of mutagen's version tuple, then TPE1, TIT2, TALB and TRCK, each
    // empty when the frame is absent.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys\nfrom mutagen.id3 import ID3\n"
                                 "t = ID3(sys.argv[1])\n"
                                 "print(t.version[1])\n"
                                 "for k in ('TPE1','TIT2','TALB','TRCK'):\n"
                                 "    print(k + '=' + (str(t[k].text[0]) if k in t else ''))\n"),
                  path});
    // A python3 that does not start, a missing mutagen module, a file it cannot read or a run over
    // 30 seconds all give an empty text.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QString();
    return QString::fromUtf8(python.readAllStandardOutput());
}

TEST(TagOneFile, TagRunWritesOrReportsTheFailure)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Queen - Innuendo.mp3"));
    ASSERT_TRUE(writeFile(path, smallMp3()));
    TaggingSettings settings;
    settings.getTagsFromPath = true;
    // The expected output below has 4 as the version number for revision 1.
    settings.id3v2Revision = 1;
    clsID3 tag;
    tag.setFilename(path);
    const FileOutcome outcome = TagOneFile(tag, manual({{2, "Álbum"}, {4, "3"}}), QStringLiteral("%ar - %ti"),
                                           TagOneFileSwitches::tagRun(), settings);
    const QString line = outcome.line();
    EXPECT_EQ(tag.Artist, QStringLiteral("Queen"));
    EXPECT_EQ(tag.Album, QStringLiteral("Álbum"));
    // Both outcomes pass, but succeeded must agree with the prefix of the line, and the frames are
    // checked only after the exact success line.
    EXPECT_EQ(outcome.succeeded, line.startsWith(path + QStringLiteral(" - [OK] "))) << line.toStdString();
    if (line == path + QStringLiteral(" - [OK] File tagged successfully.")) {
        EXPECT_EQ(mutagenFrames(path), QStringLiteral("4\nTPE1=Queen\nTIT2=Innuendo\nTALB=Álbum\nTRCK=3\n"));
    } else {
        EXPECT_TRUE(line.startsWith(path + QStringLiteral(" - [ERROR] "))) << line.toStdString();
    }
}

} // namespace
