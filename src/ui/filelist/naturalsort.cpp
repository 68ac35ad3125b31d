#include "ui/filelist/naturalsort.h"

#include <QCollator>
#include <QByteArray>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Ranks from an order of indices: neighbours that are not `less` share one.
template <typename Less>
std::vector<int> ranksOf(size_t count, Less less)
{
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), less);
    std::vector<int> ranks(count);
    int rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && less(order[i - 1], order[i]))
            ++rank;
        ranks[size_t(order[i])] = rank;
    }
    return ranks;
}

// Languages whose collation takes ASCII characters one at a time: no
// contractions such as Czech "ch", Danish "aa" or Hungarian "dz". The C
// locale compares character codes, letter case folded.
bool asciiCollatesCharByChar(QLocale::Language language)
{
    switch (language) {
    case QLocale::C:
    case QLocale::English:
    case QLocale::German:
    case QLocale::French:
    case QLocale::Italian:
    case QLocale::Portuguese:
    case QLocale::Spanish:
    case QLocale::Dutch:
    case QLocale::Catalan:
    case QLocale::Indonesian:
    case QLocale::Malay:
    case QLocale::Swedish:
    case QLocale::Finnish:
    case QLocale::Polish:
    case QLocale::Romanian:
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Bulgarian:
    case QLocale::Greek:
    case QLocale::Japanese:
    case QLocale::Chinese:
    case QLocale::Korean:
        return true;
    default:
        return false;
    }
}

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kLastPrintable = 0x7e;

bool isPrintableAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() < kFirstPrintable || c.unicode() > kLastPrintable)
            return false;
    }
    return true;
}

// The collator's own order of the printable ASCII characters as one byte
// each (characters that collate equal, such as "A" and "a", share a
// byte); empty where the locale's collation does not go char by char.
QByteArray asciiWeights(const QCollator& collator)
{
    if (!asciiCollatesCharByChar(collator.locale().language()))
        return {};
    const size_t count = kLastPrintable - kFirstPrintable + 1;
    std::vector<QString> characters;
    for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c)
        characters.emplace_back(QChar(c));
    const std::vector<int> ranks = ranksOf(count, [&](int a, int b) {
        return collator.compare(characters[size_t(a)], characters[size_t(b)]) < 0;
    });
    QByteArray weights(kLastPrintable + 1, '\0');
    for (size_t i = 0; i < count; ++i)
        weights[qsizetype(kFirstPrintable + i)] = char(ranks[i] + 1);
    return weights;
}

bool allPrintableAscii(const QStringList& texts)
{
    return std::all_of(texts.cbegin(), texts.cend(), [](const QString& text) { return isPrintableAscii(text); });
}

QCollator caseInsensitiveCollator()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// The ranks of `count` keys of printable ASCII by the collator's `weights`,
// one byte a character; `keyOf(i, put)` hands `put` the characters of key
// `i`. The keys need not exist as texts: a column's natural keys are
// turned into weights as they are made.
template <typename KeyOf>
std::vector<int> byteRanks(qsizetype count, const QByteArray& weights, KeyOf keyOf)
{
    // One buffer for all the weights: a million small arrays would cost
    // more in their headers than in their bytes.
    std::vector<qsizetype> starts(size_t(count) + 1, 0);
    for (qsizetype i = 0; i < count; ++i) {
        qsizetype length = 0;
        keyOf(i, [&length](QChar) { ++length; });
        starts[size_t(i) + 1] = starts[size_t(i)] + length;
    }
    QByteArray bytes(starts.back(), Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i) {
        char* out = bytes.data() + starts[size_t(i)];
        keyOf(i, [&out, &weights](QChar c) { *out++ = weights[c.unicode()]; });
    }
    const auto weightsOf = [&](int row) {
        return QByteArrayView(bytes.constData() + starts[size_t(row)], starts[size_t(row) + 1] - starts[size_t(row)]);
    };
    return ranksOf(size_t(count), [&](int a, int b) {
        return std::lexicographical_compare(weightsOf(a).begin(), weightsOf(a).end(), weightsOf(b).begin(),
                                            weightsOf(b).end(), [](char x, char y) { return uchar(x) < uchar(y); });
    });
}

// The ranks of `keys` by the collator's sort keys, one per distinct key.
// In the C locale Qt's sort keys keep letter case even when the collator
// is told to ignore it, while its comparison does not: there the keys are
// compared directly (cheap in that locale: character codes).
std::vector<int> collatorRanks(const QStringList& keys, const QCollator& collator)
{
    if (collator.locale().language() == QLocale::C)
        return ranksOf(size_t(keys.size()), [&](int a, int b) { return collator.compare(keys[a], keys[b]) < 0; });
    QHash<QString, int> distinctIndex;
    distinctIndex.reserve(keys.size());
    std::vector<QCollatorSortKey> distinct;
    std::vector<int> rowDistinct(size_t(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        auto it = distinctIndex.constFind(keys[i]);
        if (it == distinctIndex.cend()) {
            it = distinctIndex.insert(keys[i], int(distinct.size()));
            distinct.push_back(collator.sortKey(keys[i]));
        }
        rowDistinct[size_t(i)] = it.value();
    }
    const std::vector<int> rankOfDistinct = ranksOf(
        distinct.size(), [&](int a, int b) { return distinct[size_t(a)].compare(distinct[size_t(b)]) < 0; });
    std::vector<int> ranks(size_t(keys.size()));
    for (size_t i = 0; i < ranks.size(); ++i)
        ranks[i] = rankOfDistinct[size_t(rowDistinct[i])];
    return ranks;
}

} // namespace

std::vector<int> CollationRanks(const QStringList& keys, bool byteShortcut)
{
    const QCollator collator = caseInsensitiveCollator();
    const QByteArray weights = byteShortcut ? asciiWeights(collator) : QByteArray();
    if (!weights.isEmpty() && allPrintableAscii(keys))
        return byteRanks(keys.size(), weights, [&keys](qsizetype i, auto put) {
            for (const QChar c : keys[i])
                put(c);
        });
    return collatorRanks(keys, collator);
}

NaturalParts SplitNaturalParts(QStringView text)
{
    qsizetype separator = text.lastIndexOf(u'\\');
    if (separator < 0)
        separator = text.lastIndexOf(u'/');
    const qsizetype dot = text.lastIndexOf(u'.');
    if (dot < 0 || dot < separator)
        return {text, {}};
    return {text.left(dot), text.mid(dot + 1)};
}

int LongestDigitRun(QStringView text)
{
    int longest = 0;
    int run = 0;
    for (const QChar c : text) {
        run = isDigit(c) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

namespace {

// Hands `put` the characters of the natural key of `text` one by one (see
// `NaturalKey`), so that a key can be counted, built or turned into
// weights without a copy of it.
template <typename Put>
void ForEachNaturalKeyChar(QStringView text, int digitWidth, int extensionWidth, Put put)
{
    const NaturalParts parts = SplitNaturalParts(text);
    for (const QChar c : parts.extension)
        put(c);
    for (qsizetype i = parts.extension.size(); i < extensionWidth; ++i)
        put(QChar(u' '));
    const QStringView name = parts.name;
    qsizetype i = 0;
    while (i < name.size()) {
        if (!isDigit(name[i])) {
            put(name[i++]);
            continue;
        }
        qsizetype end = i;
        while (end < name.size() && isDigit(name[end]))
            ++end;
        for (qsizetype pad = end - i; pad < digitWidth; ++pad)
            put(QChar(u'0'));
        for (; i < end; ++i)
            put(name[i]);
    }
}

} // namespace

QString NaturalKey(QStringView text, int digitWidth, int extensionWidth)
{
    // The exact length: a column of a million keys keeps no spare room.
    qsizetype length = 0;
    ForEachNaturalKeyChar(text, digitWidth, extensionWidth, [&](QChar) { ++length; });
    QString key;
    key.reserve(length);
    ForEachNaturalKeyChar(text, digitWidth, extensionWidth, [&](QChar c) { key.append(c); });
    return key;
}

NaturalWidths NaturalWidthsOf(const QStringList& texts)
{
    int digits = 0;
    qsizetype extension = 0;
    for (const QString& text : texts) {
        const NaturalParts parts = SplitNaturalParts(text);
        digits = std::max(digits, LongestDigitRun(parts.name));
        extension = std::max(extension, parts.extension.size());
    }
    return {digits + 1, int(extension) + 1};
}

namespace {

// The members of each rank, ranks in order (`ranks` are dense from 0):
// rank r's members are members[starts[r]] to members[starts[r + 1] - 1].
struct RankGroups {
    std::vector<int> members;
    std::vector<int> starts;

    explicit RankGroups(const std::vector<int>& ranks)
        : members(ranks.size()),
          starts(ranks.empty() ? 1 : size_t(*std::max_element(ranks.cbegin(), ranks.cend())) + 2, 0)
    {
        for (const int rank : ranks)
            ++starts[size_t(rank) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        std::vector<int> next(starts.cbegin(), starts.cend() - 1);
        for (size_t i = 0; i < ranks.size(); ++i)
            members[size_t(next[size_t(ranks[i])]++)] = int(i);
    }
    size_t count() const { return starts.size() - 1; }
    int first(size_t rank) const { return members[size_t(starts[rank])]; }
};

// Ranks of one column from the ranks of its two parts, each ranked on its
// own: the parts' rank groups are merged in collation order, one
// comparison of two keys per step, as in a merge sort's last pass.
// `indexA` and `indexB` give each part's members as indices of the column;
// `keyA(i)` and `keyB(i)` give the key of a part's member `i`, asked for
// once per rank group.
template <typename KeyA, typename KeyB>
std::vector<int> mergedRanks(qsizetype count, const QCollator& collator, const std::vector<int>& indexA,
                             const std::vector<int>& ranksA, KeyA keyA, const std::vector<int>& indexB,
                             const std::vector<int>& ranksB, KeyB keyB)
{
    const RankGroups groupsA(ranksA);
    const RankGroups groupsB(ranksB);
    std::vector<int> ranks(static_cast<size_t>(count));
    int rank = 0;
    const auto give = [&](const RankGroups& groups, size_t group, const std::vector<int>& index) {
        for (int m = groups.starts[group]; m < groups.starts[group + 1]; ++m)
            ranks[size_t(index[size_t(groups.members[size_t(m)])])] = rank;
    };
    QString currentA;
    QString currentB;
    if (groupsA.count() > 0)
        currentA = keyA(groupsA.first(0));
    if (groupsB.count() > 0)
        currentB = keyB(groupsB.first(0));
    for (size_t a = 0, b = 0; a < groupsA.count() || b < groupsB.count(); ++rank) {
        int order = a == groupsA.count() ? 1 : b == groupsB.count() ? -1 : 0;
        if (order == 0)
            order = collator.compare(currentA, currentB);
        if (order <= 0) {
            give(groupsA, a++, indexA);
            if (a < groupsA.count())
                currentA = keyA(groupsA.first(a));
        }
        if (order >= 0) {
            give(groupsB, b++, indexB);
            if (b < groupsB.count())
                currentB = keyB(groupsB.first(b));
        }
    }
    return ranks;
}

// The order of two texts whose keys collate equal: texts equal apart from
// letter case keep their order, otherwise the character codes of their
// keys decide. The keys are asked for only then: `key1()` and `key2()`.
template <typename Key1, typename Key2>
bool tieBreakBefore(QStringView text1, QStringView text2, Key1 key1, Key2 key2)
{
    if (text1.compare(text2, Qt::CaseInsensitive) == 0)
        return false;
    return key1() < key2();
}

// The collation ranks of the natural keys of `texts` (see `CollationRanks`).
// Keys of printable ASCII go straight into their weights: a column of a
// million titles then holds no second copy of its texts. The others get
// the collator's keys, and the two parts are merged: a few accented titles
// among a million cost keys for those few only.
std::vector<int> naturalKeyRanks(const QStringList& texts, NaturalWidths widths, bool byteShortcut)
{
    const QCollator collator = caseInsensitiveCollator();
    const QByteArray weights = byteShortcut ? asciiWeights(collator) : QByteArray();
    const auto keyOf = [&](qsizetype i) { return NaturalKey(texts[i], widths.digitWidth, widths.extensionWidth); };
    // Padding adds spaces and zeros only: a key is printable ASCII when its text is.
    std::vector<int> ascii;
    std::vector<int> other;
    for (qsizetype i = 0; i < texts.size(); ++i)
        (!weights.isEmpty() && isPrintableAscii(texts[i]) ? ascii : other).push_back(int(i));
    const std::vector<int> asciiRanks = byteRanks(qsizetype(ascii.size()), weights, [&](qsizetype i, auto put) {
        ForEachNaturalKeyChar(texts[ascii[size_t(i)]], widths.digitWidth, widths.extensionWidth, put);
    });
    if (other.empty())
        return asciiRanks;
    QStringList otherKeys;
    otherKeys.reserve(qsizetype(other.size()));
    for (const int i : other)
        otherKeys.append(keyOf(i));
    const std::vector<int> otherRanks = collatorRanks(otherKeys, collator);
    if (ascii.empty())
        return otherRanks;
    return mergedRanks(
        texts.size(), collator, ascii, asciiRanks, [&](int i) { return keyOf(ascii[size_t(i)]); }, other,
        otherRanks, [&](int i) { return otherKeys[i]; });
}

} // namespace

std::vector<int> NaturalOrder(const QStringList& texts, bool ascending, bool byteShortcut)
{
    const NaturalWidths widths = NaturalWidthsOf(texts);
    const std::vector<int> ranks = naturalKeyRanks(texts, widths, byteShortcut);

    std::vector<int> order(size_t(texts.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int rankA = ranks[size_t(a)];
        const int rankB = ranks[size_t(b)];
        if (rankA != rankB)
            return ascending ? rankA < rankB : rankA > rankB;
        // Keys that collate equal are rare apart from equal texts: made
        // only for the others.
        const auto keyOf = [&](int row) {
            return [&, row] { return NaturalKey(texts[row], widths.digitWidth, widths.extensionWidth); };
        };
        return tieBreakBefore(texts[a], texts[b], keyOf(a), keyOf(b));
    });
    return order;
}

int CompareCellTexts(QStringView text1, QStringView text2, bool ascending)
{
    const NaturalParts parts1 = SplitNaturalParts(text1);
    const NaturalParts parts2 = SplitNaturalParts(text2);
    const int digitWidth = std::max(LongestDigitRun(parts1.name), LongestDigitRun(parts2.name)) + 1;
    const int extensionWidth = int(std::max(parts1.extension.size(), parts2.extension.size())) + 1;
    const QString key1 = NaturalKey(text1, digitWidth, extensionWidth);
    const QString key2 = NaturalKey(text2, digitWidth, extensionWidth);

    const int collated = caseInsensitiveCollator().compare(key1, key2);
    if (collated != 0)
        return ascending == (collated < 0) ? -1 : 1;
    const auto first = [&key1] { return key1; };
    const auto second = [&key2] { return key2; };
    if (tieBreakBefore(text1, text2, first, second))
        return -1;
    if (tieBreakBefore(text2, text1, second, first))
        return 1;
    return 0;
}
