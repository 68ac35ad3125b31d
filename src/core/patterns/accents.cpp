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

} // namespace

QString TrimDiacritics(const QString& text)
{
    if (isAscii(text))
        return text;
    // Decomposed, an accented letter is its base letter followed by marks; the
    // marks after a Latin base go, all others are composed again at the end.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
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
                out.append(decomposed.mid(i, units));
        } else {
            afterLatinLetter = QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
            const QStringView plain = plainSpelling(c);
            if (plain.isEmpty())
                out.append(decomposed.mid(i, units));
            else
                out.append(plain);
        }
        i += units - 1;
    }
    return out.normalized(QString::NormalizationForm_C);
}
