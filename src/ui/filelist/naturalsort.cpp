#include "ui/filelist/naturalsort.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The collation rank of every distinct key: equal ranks collate equal.
// Sort keys are built once per distinct text, so a column of repeated
// values (one album, no genre) costs little.
std::vector<int> collationRanks(const QStringList& keys)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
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
    std::vector<int> order(distinct.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return distinct[size_t(a)].compare(distinct[size_t(b)]) < 0; });
    std::vector<int> rankOfDistinct(distinct.size());
    int rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && distinct[size_t(order[i - 1])].compare(distinct[size_t(order[i])]) != 0)
            ++rank;
        rankOfDistinct[size_t(order[i])] = rank;
    }
    std::vector<int> ranks(size_t(keys.size()));
    for (size_t i = 0; i < ranks.size(); ++i)
        ranks[i] = rankOfDistinct[size_t(rowDistinct[i])];
    return ranks;
}

// The order of two texts whose keys collate equal: texts equal apart from
// letter case keep their order, otherwise character codes decide.
bool tieBreakBefore(QStringView text1, QStringView text2, const QString& key1, const QString& key2)
{
    if (text1.compare(text2, Qt::CaseInsensitive) == 0)
        return false;
    return key1 < key2;
}

} // namespace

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

QString NaturalKey(QStringView text, int digitWidth, int extensionWidth)
{
    const NaturalParts parts = SplitNaturalParts(text);
    QString key;
    key.reserve(std::max<qsizetype>(extensionWidth, parts.extension.size()) + parts.name.size() + 16);
    key.append(parts.extension);
    for (qsizetype i = parts.extension.size(); i < extensionWidth; ++i)
        key.append(u' ');
    const QStringView name = parts.name;
    qsizetype i = 0;
    while (i < name.size()) {
        if (!isDigit(name[i])) {
            key.append(name[i++]);
            continue;
        }
        qsizetype end = i;
        while (end < name.size() && isDigit(name[end]))
            ++end;
        for (qsizetype pad = end - i; pad < digitWidth; ++pad)
            key.append(u'0');
        key.append(name.mid(i, end - i));
        i = end;
    }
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

std::vector<int> NaturalOrder(const QStringList& texts, bool ascending)
{
    const NaturalWidths widths = NaturalWidthsOf(texts);
    QStringList keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys.append(NaturalKey(text, widths.digitWidth, widths.extensionWidth));
    const std::vector<int> ranks = collationRanks(keys);

    std::vector<int> order(size_t(texts.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int rankA = ranks[size_t(a)];
        const int rankB = ranks[size_t(b)];
        if (rankA != rankB)
            return ascending ? rankA < rankB : rankA > rankB;
        return tieBreakBefore(texts[a], texts[b], keys[a], keys[b]);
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

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const int collated = collator.compare(key1, key2);
    if (collated != 0)
        return ascending == (collated < 0) ? -1 : 1;
    if (tieBreakBefore(text1, text2, key1, key2))
        return -1;
    if (tieBreakBefore(text2, text1, key2, key1))
        return 1;
    return 0;
}
