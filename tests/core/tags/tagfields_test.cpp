// The field table: each field once, its frame ids and tokens unmistakable,
// and every row carried through a write and a read of each tag version.

#include "core/tags/id3v2v22ids.h"
#include "core/tags/tagfields.h"
#include "tagfixture.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

std::string Name(const TagFieldRow& row)
{
    // Rows are labelled in failure messages by their ID3v2.3 frame id.
    return row.frames.id23.toByteArray().toStdString();
}

TEST(TagFields, EachFieldHasExactlyOneRowAndItsOwnMember)
{
    // TagField::None has no row. Every value from the one after it through EncodedBy must appear
    // in exactly one row of kTagFields.
    EXPECT_EQ(TagFieldRowOf(TagField::None), nullptr);
    for (int value = int(TagField::None) + 1; value <= int(TagField::EncodedBy); ++value) {
        int rows = 0;
        for (const TagFieldRow& row : kTagFields)
            rows += row.field == TagField(value) ? 1 : 0;
        EXPECT_EQ(rows, 1) << "TagField " << value;
    }
    // A text written through each row comes back through that row only.
    clsID3 tag;
    // Each row's member pointer gets its own index as text. If two rows pointed at one member, the
    // later write would overwrite the earlier and the read-back would fail.
    for (size_t i = 0; i < kTagFields.size(); ++i)
        tag.*kTagFields[i].member = QString::number(i);
    for (size_t i = 0; i < kTagFields.size(); ++i)
        EXPECT_EQ(tag.*kTagFields[i].member, QString::number(i)) << Name(kTagFields[i]);
    // ClearTagFields must empty every member the table reaches.
    tag.ClearTagFields();
    for (const TagFieldRow& row : kTagFields)
        EXPECT_TRUE((tag.*row.member).isEmpty()) << Name(row);
}

TEST(TagFields, FrameIdsBelongToOneFieldAndMatchAcrossVersions)
{
    QSet<QByteArray> seen;
    for (const TagFieldRow& row : kTagFields) {
        const FieldFrames& ids = row.frames;
        EXPECT_EQ(ids.id22.size(), 3) << Name(row);
        EXPECT_EQ(ids.id23.size(), 4) << Name(row);
        EXPECT_EQ(ids.id24.size(), 4) << Name(row);
        // A 2.2 tag converted for a rewrite must land on the field's 2.3 frame.
        EXPECT_EQ(Id3v23IdOf(ids.id22), ids.id23.toByteArray()) << Name(row);
        // The QSet merges a row's repeated ids, so an id shared by its 2.3 and 2.4 frames counts
        // once, while an id already seen in another row fails. oldId joins only when present.
        QSet<QByteArray> own{ids.id22.toByteArray(), ids.id23.toByteArray(), ids.id24.toByteArray()};
        if (!ids.oldId.isEmpty())
            own.insert(ids.oldId.toByteArray());
        for (const QByteArray& id : own) {
            EXPECT_FALSE(seen.contains(id)) << id.toStdString() << " is read into two fields";
            seen.insert(id);
        }
    }
}

TEST(TagFields, TokensAreUniqueAndEveryListedFieldHasOne)
{
    QSet<QString> tokens;
    QSet<QString> jsonKeys;
    QSet<QString> columnKeys;
    QSet<QString> optionKeys;
    for (const TagFieldRow& row : kTagFields) {
        const bool hasToken = !row.pattern.token.isEmpty();
        // A row has a token exactly when replaceRank is not negative. Every row, listed or not,
        // needs a JSON key no other row uses.
        EXPECT_EQ(hasToken, row.pattern.replaceRank >= 0) << Name(row);
        EXPECT_TRUE(!row.cli.jsonKey.isEmpty() && !jsonKeys.contains(row.cli.jsonKey.toString())) << Name(row);
        jsonKeys.insert(row.cli.jsonKey.toString());
        if (hasToken) {
            const QString token = row.pattern.token.toString();
            // A token is a percent sign followed by at least one character and no further percent
            // sign, so no token contains the start of another.
            EXPECT_TRUE(token.startsWith(u'%') && token.size() > 1) << Name(row);
            EXPECT_EQ(token.indexOf(u'%', 1), -1) << Name(row);
            EXPECT_FALSE(tokens.contains(token)) << token.toStdString();
            tokens.insert(token);
            // Descriptions replace tokens by words; a word with "%" could form a token.
            EXPECT_FALSE(row.pattern.word.isEmpty() || row.pattern.word.contains(u'%')) << Name(row);
            EXPECT_FALSE(row.pattern.legend.isEmpty()) << Name(row);
        }
        // Listed rows must also have captions, a text key, a unique option key, a unique column
        // key starting with COL_ and a positive width.
        if (!row.listed)
            continue;
        EXPECT_TRUE(hasToken) << Name(row);
        EXPECT_FALSE(row.window.panelCaption.isEmpty() || row.window.previewCaption.isEmpty()) << Name(row);
        EXPECT_FALSE(row.window.columnCaption.isEmpty() || row.cli.textKey.isEmpty()) << Name(row);
        EXPECT_TRUE(!row.cli.optionKey.isEmpty() && !optionKeys.contains(row.cli.optionKey.toString())) << Name(row);
        optionKeys.insert(row.cli.optionKey.toString());
        EXPECT_TRUE(row.window.columnKey.startsWith(u"COL_") && !columnKeys.contains(row.window.columnKey.toString()))
            << Name(row);
        columnKeys.insert(row.window.columnKey.toString());
        EXPECT_GT(row.window.columnWidth, 0) << Name(row);
    }
    EXPECT_EQ(kListedFields.size(), size_t(7)) << "the panel, the list and the manual values hold seven fields";
}

QString SampleValue(const TagFieldRow& row)
{
    // Date and Genre rows get a year and a genre name. Text and comment rows get a text naming
    // their 2.3 frame id, which differs from row to row.
    switch (row.frames.kind) {
    case FrameKind::Date: return QStringLiteral("1987");
    case FrameKind::Genre: return QStringLiteral("Blues");
    case FrameKind::Text:
    case FrameKind::Comment: break;
    }
    return QStringLiteral("Value of ") + QString::fromLatin1(row.frames.id23);
}

TEST(TagFields, EveryRowIsWrittenAndReadInEachVersion)
{
    for (const TagFieldRow& row : kTagFields) {
        // Revision 0 writes an ID3v2.3 tag and revision 1 an ID3v2.4 tag, as the frame id chosen
        // below shows.
        for (const int revision : {0, 1}) {
            TagFixture fixture;
            clsID3 tag = fixture.read(Mp3Builder::SilentMpegFrames(4));
            tag.*row.member = SampleValue(row);
            ASSERT_TRUE(tag.UpdateID3Tags(revision, false)) << Name(row);

            // The raw file must contain that version's frame id, and a fresh clsID3 reading the
            // same file must return the sample value.
            const QByteArray bytes = Mp3Builder::ReadFile(tag.Filename());
            const QByteArrayView id = revision == 0 ? row.frames.id23 : row.frames.id24;
            EXPECT_TRUE(bytes.contains(id)) << Name(row) << " revision " << revision;
            clsID3 back;
            back.setFilename(tag.Filename());
            EXPECT_EQ(back.*row.member, SampleValue(row)) << Name(row) << " revision " << revision;
        }
    }
}

TEST(TagFields, EveryRowIsReadFromItsVersion22Frame)
{
    for (const TagFieldRow& row : kTagFields) {
        const QByteArray id = row.frames.id22.toByteArray();
        const QString value = SampleValue(row);
        // Comment rows need a comment frame, here Latin-1 with an empty description and language
        // eng, under the row's 2.2 id. All other rows use plain text frames.
        const Mp3Builder::Frame frame = row.frames.kind == FrameKind::Comment
                                            ? Mp3Builder::CommentFrame(value, Mp3Builder::Latin1, {}, "eng", id)
                                            : Mp3Builder::TextFrame(id, value);
        TagFixture fixture;
        Mp3Builder::TagOptions options;
        // Major version 2 builds an ID3v2.2 tag with three-character ids, placed before two silent
        // MPEG frames.
        options.major = 2;
        const clsID3 tag = fixture.read(Mp3Builder::Id3v2Tag({frame}, options) + Mp3Builder::SilentMpegFrames(2));
        EXPECT_EQ(tag.*row.member, value) << Name(row);
    }
}

} // namespace
