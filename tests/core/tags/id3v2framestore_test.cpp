#include "core/tags/id3v2framestore.h"
#include "byteliteral.h"
#include "support/mp3builder.h"

#include <gtest/gtest.h>

using namespace Mp3Builder;

namespace {

QByteArray Ids(const FrameStore& store)
{
    QByteArray ids;
    for (const StoredFrame& frame : store)
        ids += (ids.isEmpty() ? "" : " ") + frame.id;
    return ids;
}

const StoredFrame* Find(const FrameStore& store, QByteArrayView id)
{
    for (const StoredFrame& frame : store)
        if (frame.id == id)
            return &frame;
    return nullptr;
}

} // namespace

TEST(CollectID3v2Frames, Version22IdsBecomeVersion23Ids)
{
    const QByteArray picture("\x89PNG-bytes\xFF\x00", 12);
    auto pic = [&picture](const QByteArray& format) {
        return Frame{"PIC", "\x01" + format + "\x03" + QByteArray("\xFF\xFE\0\0", 4) + picture};
    };
    const QByteArray tag = Id3v2Tag({
        TextFrame("TT2", u"Title"), TextFrame("TP2", u"Band"), TextFrame("TOR", u"1970"),
        TextFrame("TXX", u"desc"), pic("PNG"), pic("JPG"), pic("BMP"), pic("jpg"),
        {"CRM", Bytes("owner\0data")}, {"XYZ", "unknown"}, {"LNK", Bytes("TT2http://x\0")}, {"ULT", Bytes("\0eng\0words")},
        {"IPL", Bytes("\0a\0b")},
    }, {.major = 2, .padding = 10});
    const FrameStore store = CollectID3v2Frames(tag);
    EXPECT_EQ(Ids(store), "TIT2 TPE2 TORY TXXX APIC APIC APIC APIC LINK USLT IPLS");
    ASSERT_EQ(store.size(), 11);
    EXPECT_EQ(store[0].data, TextFrame("TT2", u"Title").data);
    const QByteArray rest = "\x03" + QByteArray("\xFF\xFE\0\0", 4) + picture;
    EXPECT_EQ(store[4].data, "\x01image/png" + QByteArray(1, '\0') + rest);
    EXPECT_EQ(store[5].data, "\x01image/jpeg" + QByteArray(1, '\0') + rest);
    EXPECT_EQ(store[6].data, "\x01image/bmp" + QByteArray(1, '\0') + rest);
    EXPECT_EQ(store[7].data, "\x01image/jpeg" + QByteArray(1, '\0') + rest);
    EXPECT_EQ(store[8].data, QByteArray("TIT2http://x\0", 13));
}

TEST(CollectID3v2Frames, SkipsWhatMustNotBeCarriedOverAndSealsWhatCannotBeRead)
{
    auto flagged = [](QByteArray id, QByteArray data, unsigned char flags, unsigned char status = 0) {
        return Frame{std::move(id), std::move(data), status, flags};
    };
    const QByteArray v24 = Id3v2Tag({
        TextFrame("TIT2", u"Title"), {"SEEK", QByteArray(4, '\0')}, {"PRIV", {}},
        flagged("TPE2", Bytes("\x00\x00\x00\x02xx"), 0x09, 0x40), flagged("TPE3", "\x80xx", 0x04),
        flagged("TPE4", Bytes("\x07\x00\x00\x00\x02\x00z"), 0x41), TextFrame("TDOR", u"1970-01-02"),
        TextFrame("TIPL", u"role"), {"APIC", Bytes("\0image/png\0\x03\0\xFF\xD8")},
    }, {.major = 4, .footer = true});
    const FrameStore store = CollectID3v2Frames(v24);
    EXPECT_EQ(Ids(store), "TIT2 TPE2 TPE3 TPE4 TORY IPLS APIC");
    ASSERT_NE(Find(store, "TPE4"), nullptr);
    EXPECT_EQ(Find(store, "TPE4")->data, QByteArray("\0z", 2));
    EXPECT_FALSE(Find(store, "TPE4")->sealed);
    EXPECT_EQ(Find(store, "TORY")->data, TextFrame("TDOR", u"1970-01-02").data);
    // Compressed or encrypted: kept whole, as stored, with the flags.
    const StoredFrame* compressed = Find(store, "TPE2");
    ASSERT_NE(compressed, nullptr);
    EXPECT_TRUE(compressed->sealed);
    EXPECT_EQ(compressed->data, Bytes("\x00\x00\x00\x02xx"));
    EXPECT_EQ(compressed->formatFlags, 0x09);
    EXPECT_EQ(compressed->statusFlags, 0x40);
    EXPECT_EQ(compressed->major, 4);
    EXPECT_TRUE(Find(store, "TPE3")->sealed);
    EXPECT_EQ(Find(store, "TPE3")->data, "\x80xx");

    const QByteArray v23 = Id3v2Tag({
        flagged("TPE2", Bytes("\x00\x00\x00\x02xx"), 0x80), flagged("TPE3", "\x80xx", 0x40),
        flagged("TPE4", Bytes("\x07\x00z"), 0x20), {"SEEK", QByteArray(4, '\0')},
    }, {.major = 3});
    const FrameStore store23 = CollectID3v2Frames(v23);
    EXPECT_EQ(Ids(store23), "TPE2 TPE3 TPE4");
    EXPECT_TRUE(store23.value(0).sealed);
    EXPECT_EQ(store23.value(0).formatFlags, 0x80);
    EXPECT_EQ(store23.value(1).data, "\x80xx");
    EXPECT_EQ(store23.value(2).data, QByteArray("\0z", 2));
}

TEST(CollectID3v2Frames, JunkWhoseIdIsNoIdIsLeftOut)
{
    for (int major : {3, 4}) {
        const QByteArray tag = Id3v2Tag({
            TextFrame("TIT2", u"Title"), {QByteArray("\0]\xA7\xC4", 4), "junk"}, {"priv", "lower case"},
            {"PRIV", "kept"}, {QByteArray("TP\0\0", 4), "short"},
        }, {.major = major});
        EXPECT_EQ(Ids(CollectID3v2Frames(tag)), "TIT2 PRIV") << major;
    }
}

TEST(CollectID3v2Frames, UnsynchronisationIsRemoved)
{
    const QByteArray data("\0\xFF\xE0\xFF\x00\xFF", 6);
    Frame frameLevel{"PRIV", data, 0, 0x02};
    const QByteArray tags[] = {
        Id3v2Tag({{"PRIV", data}}, {.major = 3, .unsynchronise = true}),
        Id3v2Tag({{"PRIV", data}}, {.major = 4, .unsynchronise = true}),
        Id3v2Tag({frameLevel}, {.major = 4}),
        Id3v2Tag({{"PRV", data}}, {.major = 2, .unsynchronise = true}),
    };
    for (const QByteArray& tag : tags) {
        ASSERT_NE(tag.indexOf(data), 10 + 10);  // the bytes really are unsynchronised
        const FrameStore store = CollectID3v2Frames(tag);
        if (tag[3] == 2) {
            EXPECT_TRUE(store.isEmpty());  // "PRV" has no version 2.3 counterpart
            continue;
        }
        ASSERT_EQ(store.size(), 1);
        EXPECT_EQ(store[0].data, data);
    }
}

TEST(CollectID3v2Frames, NothingFromWhatIsNoTag)
{
    QByteArray v5 = Id3v2Tag({TextFrame("TIT2", u"x")});
    v5[3] = 5;
    for (const QByteArray& bytes : {v5, SilentMpegFrames(1), QByteArray("ID3\x03", 4), Id3v2Tag({}, {.padding = 100})})
        EXPECT_TRUE(CollectID3v2Frames(bytes).isEmpty());
}
