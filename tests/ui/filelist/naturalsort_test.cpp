/*
 * Pins down the natural ordering used by the file list's columns. It checks how a text splits into
 * name and extension, how its comparison key pads digit runs and extensions, and the order
 * NaturalOrder returns as indices into its input. Each test runs with en_US as the default locale,
 * and the system locale is set back afterwards, because the collation follows the default locale.
 * Later tests compare results with the byte shortcut on and off, across ten locales and
 * reproducible pseudo-random texts. They also check that CompareCellTexts, used on a pair, agrees
 * with the order of a whole column.
 */
#include "ui/filelist/naturalsort.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

class NaturalSort : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

// Turns NaturalOrder's indices back into texts, so the result has the same length as the input.
QStringList sorted(const QStringList& texts, bool ascending)
{
    QStringList result;
    for (const int index : NaturalOrder(texts, ascending))
        result.append(texts[index]);
    return result;
}

// One input list with its expected order in each direction. "what" names the case in failure
// messages.
struct OrderCase {
    const char* what;
    QStringList texts;
    QStringList ascending;
    QStringList descending;
};

} // namespace

TEST_F(NaturalSort, SplitsNameAndExtension)
{
    struct Case {
        QString text, name, extension;
    };
    // The extension is whatever follows the last dot, but only when no '/' or '\' comes after that
    // dot. A trailing dot gives an empty extension and drops the dot from the name.
    const Case cases[] = {
        {u"Song.mp3"_qs, u"Song"_qs, u"mp3"_qs},
        {u"a.b.c"_qs, u"a.b"_qs, u"c"_qs},
        {u"trailing."_qs, u"trailing"_qs, u""_qs},
        {u"no extension"_qs, u"no extension"_qs, u""_qs},
        {u"/music/a.b/song"_qs, u"/music/a.b/song"_qs, u""_qs},
        {u"/music/a.b/"_qs, u"/music/a.b/"_qs, u""_qs},
        {u"C:\\x.y\\z"_qs, u"C:\\x.y\\z"_qs, u""_qs},
        {u"dir/x\\y.ogg"_qs, u"dir/x\\y"_qs, u"ogg"_qs},
    };
    for (const Case& c : cases) {
        const NaturalParts parts = SplitNaturalParts(c.text);
        EXPECT_EQ(parts.name.toString(), c.name) << c.text.toStdString();
        EXPECT_EQ(parts.extension.toString(), c.extension) << c.text.toStdString();
    }
}

TEST_F(NaturalSort, KeyPadsDigitRunsAndExtension)
{
    // The key is the extension padded with spaces to extensionWidth, followed by the name with
    // each digit run zero-padded to digitWidth. Here "mp3" becomes "mp3 " and "2" becomes "002".
    // With no extension and width 1, "a10b7" starts with a single space.
    EXPECT_EQ(NaturalKey(u"2 Intro.mp3", 3, 4), u"mp3 002 Intro"_qs);
    EXPECT_EQ(NaturalKey(u"a10b7", 3, 1), u" a010b007"_qs);
    EXPECT_EQ(NaturalKey(u"x123456", 3, 1), u" x123456"_qs) << "a longer run stays whole";
    // "v1.10" splits into name "v1" and extension "10". The extension is padded to 3 with a space
    // only, while the name's run becomes "001".
    EXPECT_EQ(NaturalKey(u"v1.10", 3, 3), u"10 v001"_qs) << "the extension is not padded with zeros";
    EXPECT_EQ(LongestDigitRun(u"a12b345c6"), 3);
    EXPECT_EQ(LongestDigitRun(u"none"), 0);
    // Each width is one more than the longest item: the runs "1" and "123" give 3 + 1 = 4, and the
    // extension "flac" gives 4 + 1 = 5.
    const NaturalWidths widths = NaturalWidthsOf({u"a1.mp3"_qs, u"b123"_qs, u"c.flac"_qs});
    EXPECT_EQ(widths.digitWidth, 4);
    EXPECT_EQ(widths.extensionWidth, 5);
}

TEST_F(NaturalSort, OrdersTexts)
{
    // "7" and "07" pad to the same key and keep their input order in both directions, so
    // descending does not reverse ties. "A01" and "a1" have keys equal apart from case, and
    // character codes place 'A' before 'a' both ways. Texts that are equal apart from case keep
    // their input order. A text with no extension sorts before any extension.
    const OrderCase cases[] = {
        {"numbers inside file names", {u"10 Outro.mp3"_qs, u"2 Intro.mp3"_qs, u"1 Start.mp3"_qs},
         {u"1 Start.mp3"_qs, u"2 Intro.mp3"_qs, u"10 Outro.mp3"_qs},
         {u"10 Outro.mp3"_qs, u"2 Intro.mp3"_qs, u"1 Start.mp3"_qs}},
        {"track numbers", {u"2"_qs, u"10"_qs, u"1"_qs}, {u"1"_qs, u"2"_qs, u"10"_qs}, {u"10"_qs, u"2"_qs, u"1"_qs}},
        {"leading zeros", {u"Track 2"_qs, u"Track 001"_qs, u"Track 10"_qs},
         {u"Track 001"_qs, u"Track 2"_qs, u"Track 10"_qs},
         {u"Track 10"_qs, u"Track 2"_qs, u"Track 001"_qs}},
        {"identical keys keep their order", {u"7"_qs, u"07"_qs, u"3"_qs}, {u"3"_qs, u"7"_qs, u"07"_qs},
         {u"7"_qs, u"07"_qs, u"3"_qs}},
        {"identical keys keep their order, other way", {u"07"_qs, u"7"_qs}, {u"07"_qs, u"7"_qs},
         {u"07"_qs, u"7"_qs}},
        {"keys equal apart from case: character codes in both directions", {u"a1"_qs, u"A01"_qs},
         {u"A01"_qs, u"a1"_qs}, {u"A01"_qs, u"a1"_qs}},
        {"texts equal apart from case keep their order", {u"abc"_qs, u"ABC"_qs, u"Abc"_qs},
         {u"abc"_qs, u"ABC"_qs, u"Abc"_qs}, {u"abc"_qs, u"ABC"_qs, u"Abc"_qs}},
        {"letter case does not decide", {u"beta"_qs, u"Alpha"_qs, u"alpha2"_qs, u"Gamma"_qs},
         {u"Alpha"_qs, u"alpha2"_qs, u"beta"_qs, u"Gamma"_qs},
         {u"Gamma"_qs, u"beta"_qs, u"alpha2"_qs, u"Alpha"_qs}},
        {"accented letters sort beside their base letters", {u"Zoe"_qs, u"Émile"_qs, u"Eric"_qs, u"Ärger"_qs},
         {u"Ärger"_qs, u"Émile"_qs, u"Eric"_qs, u"Zoe"_qs},
         {u"Zoe"_qs, u"Eric"_qs, u"Émile"_qs, u"Ärger"_qs}},
        {"the extension compares first", {u"b.txt"_qs, u"a.zip"_qs, u"c"_qs},
         {u"c"_qs, u"b.txt"_qs, u"a.zip"_qs}, {u"a.zip"_qs, u"b.txt"_qs, u"c"_qs}},
        {"empty texts come first", {u"x"_qs, u""_qs, u"1"_qs}, {u""_qs, u"1"_qs, u"x"_qs}, {u"x"_qs, u"1"_qs, u""_qs}},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(sorted(c.texts, true), c.ascending) << c.what << " (ascending)";
        EXPECT_EQ(sorted(c.texts, false), c.descending) << c.what << " (descending)";
    }
}

TEST_F(NaturalSort, PairComparisonAgreesWithColumnOrder)
{
    // A column pads every key to its longest run; a pair pads to its own.
    // Both must put any two texts the same way round.
    const QStringList texts = {u"a9"_qs, u"a10"_qs, u"A0009x"_qs, u"b.mp3"_qs, u"a.mp3"_qs, u"a.mp"_qs,
                               u"1.10"_qs, u"1.9"_qs, u"Émile 3"_qs, u"emile 12345"_qs};
    // Only neighbouring pairs are checked. Each pair must compare at or below zero in the column's
    // direction.
    for (const bool ascending : {true, false}) {
        const std::vector<int> order = NaturalOrder(texts, ascending);
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            const QString& first = texts[order[i]];
            const QString& second = texts[order[i + 1]];
            EXPECT_LE(CompareCellTexts(first, second, ascending), 0)
                << first.toStdString() << " before " << second.toStdString();
        }
    }
    EXPECT_LT(CompareCellTexts(u"A01", u"a1", true), 0);
    EXPECT_LT(CompareCellTexts(u"A01", u"a1", false), 0);
    // A tie in the pair comparison matches the column, which keeps "7" and "07" in input order.
    EXPECT_EQ(CompareCellTexts(u"07", u"7", true), 0);
    EXPECT_GT(CompareCellTexts(u"10", u"9", true), 0);
    // Descending turns the sign around: "10" against "9" is negative.
    EXPECT_LT(CompareCellTexts(u"10", u"9", false), 0);
}

// Short texts of characters drawn from `alphabet`, the same on every run.
QStringList RandomTexts(int count, int maxLength, QStringView alphabet)
{
    // A small generator of its own with a fixed seed, so the texts are the same on every run and
    // platform. Each draw uses bits 16 to 30 of the state.
    QStringList texts;
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int i = 0; i < count; ++i) {
        QString text;
        // Lengths run from 0 to maxLength inclusive, so empty texts appear too.
        const int length = int(next() % quint32(maxLength + 1));
        for (int c = 0; c < length; ++c)
            text.append(alphabet[qsizetype(next() % quint32(alphabet.size()))]);
        texts.append(text);
    }
    return texts;
}

QString PrintableAscii()
{
    QString all;
    // 0x20 to 0x7e are the 95 printable ASCII characters, from space to tilde.
    for (char16_t c = 0x20; c <= 0x7e; ++c)
        all.append(QChar(c));
    return all;
}

// The C locale plus nine language locales. Every shortcut comparison below must hold in each of
// them.
const QLocale kLocales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                            QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
                            QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::Finnish, QLocale::Finland),
                            QLocale(QLocale::Polish, QLocale::Poland), QLocale(QLocale::Spanish, QLocale::Spain),
                            QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::Japanese, QLocale::Japan)};

TEST_F(NaturalSort, LetterCaseDoesNotDecideInAnyLocale)
{
    // The C locale is what a system without a language setting gives; its
    // collator's sort keys keep letter case. "Émile" sends the column past
    // the ASCII shortcut, to the collator.
    const QStringList asciiOnly = {u"beta"_qs, u"Gamma"_qs, u"alpha"_qs};
    const QStringList withAccent = asciiOnly + QStringList{u"Émile"_qs};
    // Only the order of the three ASCII texts is checked, so "Émile" may land anywhere between
    // them.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        for (const QStringList& texts : {asciiOnly, withAccent}) {
            for (const bool byteShortcut : {true, false}) {
                QStringList ascii;
                // The third argument turns the byte shortcut on or off.
                for (const int index : NaturalOrder(texts, true, byteShortcut))
                    if (asciiOnly.contains(texts[index]))
                        ascii.append(texts[index]);
                EXPECT_EQ(ascii, (QStringList{u"alpha"_qs, u"beta"_qs, u"Gamma"_qs}))
                    << locale.name().toStdString() << " " << texts.size() << " texts, shortcut " << byteShortcut;
            }
        }
    }
}

TEST_F(NaturalSort, ByteShortcutRanksAsTheCollatorDoes)
{
    // Every printable ASCII character, in short texts, so that punctuation,
    // digits, spaces and letter case meet each other.
    const QStringList texts = RandomTexts(3000, 5, PrintableAscii());
    for (const QLocale& locale : kLocales) {
        QLocale::setDefault(locale);
        // The ranks from the shortcut must equal the collator's ranks for every text, ties
        // included.
        EXPECT_EQ(CollationRanks(texts, true), CollationRanks(texts, false)) << locale.name().toStdString();
    }
}

TEST_F(NaturalSort, ByteShortcutOrdersAsTheCollatorDoes)
{
    // The shortcut turns each natural key into weights without making it,
    // and merges texts of other characters in by the collator: digit runs,
    // extensions, letter case and ties must come out the same. Few
    // characters, so that equal and nearly equal texts are common.
    const std::pair<const char*, QStringList> sets[] = {{"ASCII", RandomTexts(3000, 6, u"aAbB019 .-/")},
                                                         {"mixed", RandomTexts(3000, 4, u"aAbB01 .éÉäz")}};
    for (const QLocale& locale : kLocales) {
        QLocale::setDefault(locale);
        for (const auto& [what, texts] : sets)
            for (const bool ascending : {true, false})
                EXPECT_EQ(NaturalOrder(texts, ascending, true), NaturalOrder(texts, ascending, false))
                    << what << " texts, " << locale.name().toStdString() << (ascending ? " ascending" : " descending");
    }
}
