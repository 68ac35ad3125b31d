#include "core/patterns/accents.h"

#include <QChar>

namespace {

/// Latin letters that Unicode does not decompose into a base and an accent.
QStringView plainSpelling(char32_t c)
{
    switch (c) {
    case U'ø': return u"o";
    case U'Ø': return u"O";
    case U'đ': return u"d";
    case U'Đ': return u"D";
    case U'ł': return u"l";
    case U'Ł': return u"L";
    case U'ß': return u"ss";
    case U'ẞ': return u"SS";
    case U'æ': return u"ae";
    case U'Æ': return u"AE";
    case U'œ': return u"oe";
    case U'Œ': return u"OE";
    case U'þ': return u"th";
    case U'Þ': return u"TH";
    case U'ð': return u"d";
    case U'Ð': return u"D";
    default: return {};
    }
}

bool isCombiningMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

bool isAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

/// The canonical decomposition, one character at a time. Qt decomposes a
/// whole text in place and moves the rest of it for every character that
/// grows, which takes time in the square of the length on long accented
/// text (a long comment tag). Marks stay in their written order; the
/// composition at the end puts the kept ones in canonical order.
QString decomposeEachCharacter(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 2);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QStringView character = QStringView(text).sliced(i, units);
        if (character.front().unicode() < 0x80)
            out.append(character);
        else
            out.append(character.toString().normalized(QString::NormalizationForm_D));
        i += units;
    }
    return out;
}

/// A vowel or final consonant jamo: it composes with the jamo before it into
/// one Hangul syllable, the only letters that compose with a letter before
/// them (every other second part of a composition is a mark).
bool continuesHangulSyllable(char32_t c)
{
    return (c >= 0x1161 && c <= 0x1175) || (c >= 0x11A8 && c <= 0x11C2);
}

/// Appends a base character with its marks, composed, and empties it.
void appendComposed(QString& out, QString& cluster)
{
    if (cluster.size() == 1 && cluster.front().unicode() < 0x80)
        out.append(cluster);
    else if (!cluster.isEmpty())
        out.append(cluster.normalized(QString::NormalizationForm_C));
    cluster.clear();
}

} // namespace

QString TrimDiacritics(const QString& text)
{
    if (isAscii(text))
        return text;
    // Decomposed, an accented letter is its base letter followed by marks; the
    // marks after a Latin base go, all others are composed again. Each base
    // with its marks is composed on its own, for the reason given above.
    const QString decomposed = decomposeEachCharacter(text);
    QString out;
    out.reserve(decomposed.size());
    QString cluster;
    bool afterLatinLetter = false;
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        char32_t c = decomposed.at(i).unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < decomposed.size() && decomposed.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(decomposed.at(i), decomposed.at(i + 1));
            units = 2;
        }
        if (isCombiningMark(c)) {
            if (!afterLatinLetter)
                cluster.append(decomposed.mid(i, units));
        } else {
            if (!continuesHangulSyllable(c))
                appendComposed(out, cluster);
            afterLatinLetter = QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
            const QStringView plain = plainSpelling(c);
            if (plain.isEmpty())
                cluster.append(decomposed.mid(i, units));
            else
                cluster.append(plain);
        }
        i += units - 1;
    }
    appendComposed(out, cluster);
    return out;
}
