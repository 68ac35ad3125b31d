/*
 * Sets the letter case of text for file names. `ApplyLetterCase` maps a stored choice to upper
 * case, lower case, mixed case or no change. `MixedCase` walks the text one code point at a time
 * and tracks whether the next letter starts a word.
 */
#include "core/patterns/lettercase.h"

#include <QChar>

namespace {

bool isWordJoiner(char32_t c)
{
    // These characters keep a word going, so the letter after them stays small.
    return c == U'-' || c == U'\'' || c == U'`';
}

bool isCombiningMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

void appendCodePoint(QString& out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        out.append(QChar(QChar::highSurrogate(c)));
        out.append(QChar(QChar::lowSurrogate(c)));
    } else {
        out.append(QChar(static_cast<char16_t>(c)));
    }
}

} // namespace

QString MixedCase(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool startOfWord = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // A surrogate pair is read as one code point, so letters outside the basic plane are cased
        // and tested whole; a lone surrogate passes through as it is.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        // Title case, not upper case, for the first letter: "ǆ" starts a word as "ǅ".
        appendCodePoint(out, startOfWord ? QChar::toTitleCase(c) : QChar::toLower(c));
        if (isCombiningMark(c))
            continue; // an accent written apart does not end its letter's word
        // Any character that is neither a letter nor a joiner, digits included, makes the next
        // letter start a word.
        startOfWord = !(QChar::isLetter(c) || isWordJoiner(c));
    }
    return out;
}

QString UpperCase(const QString& text)
{
    return text.toUpper();
}

QString LowerCase(const QString& text)
{
    return text.toLower();
}

QString ApplyLetterCase(const QString& text, int caseChoice)
{
    // Values outside 0 to 3 match no case and reach the final return unchanged.
    switch (static_cast<LetterCase>(caseChoice)) {
    case LetterCase::Upper: return UpperCase(text);
    case LetterCase::Lower: return LowerCase(text);
    case LetterCase::Mixed: return MixedCase(text);
    case LetterCase::Unchanged: break;
    }
    return text;
}
