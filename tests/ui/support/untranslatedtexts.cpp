#include "ui/support/untranslatedtexts.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Calls whose string arguments are texts the user reads: Qt's setters, adders
// and painter text, the prompters' questions and choosers, the window code's
// own helpers that make a captioned control, and the constructors of the
// widgets that show a caption (this program's own banners and labels too).
const QRegularExpression& textCallPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "\\b(?:"
        "(?:setText|setWindowTitle|setWindowIconText|setToolTip|setStatusTip|setWhatsThis|setPlaceholderText"
        "|setTitle|setLabelText|setInformativeText|setDetailedText|setButtonText|setHeaderLabels"
        "|setHeaderLabel|setTabText|setTabToolTip|setSpecialValueText|setPrefix|setSuffix|addTab|insertTab"
        "|addAction|addMenu|addItem|addItems|insertItem|insertItems|addEntry|showMessage"
        "|drawText|askYesNo|inform|chooseOpenFiles|chooseFolder|chooseSaveFile"
        "|toolButton|makeAction|makeButton|boldLabel|addValueRow)"
        "|QMessageBox::(?:information|warning|critical|question|about)"
        "|new\\s+(?:QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QToolButton|QCommandLinkButton"
        "|QAction|QMenu|QMessageBox|QListWidgetItem|QTreeWidgetItem|QDockWidget"
        "|GradientLabel|LinkLabel|BannerWidget|PatternBanner)"
        "|QMessageBox\\s+\\w+"
        ")\\s*\\("));
    return pattern;
}

// The translation functions and the markers of texts translated later.
const QRegularExpression& translatedPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "\\b(?:tr|translate|qtTrId|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TRANSLATE_NOOP3|QT_TR_N_NOOP"
        "|QT_TRANSLATE_N_NOOP)\\s*\\("));
    return pattern;
}

// "mnuFile", "lblAction2", "general_cmdBrowse", "mnuAddMenu_LVW(0)" and keys in
// capitals of three or more ("ADD", "TLB_ADDFILES"): names of objects and
// images handed along with a caption, never shown.
const QRegularExpression& objectNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:[a-z][a-z0-9]*[A-Z_][A-Za-z0-9_]*(?:\\(\\d+\\))?|[A-Z][A-Z0-9_]{2,})$"));
    return pattern;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

/// The end (one past) of a string literal that opens at `at` (its quote).
/// Raw strings R"delim( ... )delim" are followed to their closing delimiter.
qsizetype stringEnd(const QString& text, qsizetype at)
{
    qsizetype prefixStart = at;
    while (prefixStart > 0 && isWordChar(text.at(prefixStart - 1)))
        --prefixStart;
    static const QStringList kRawPrefixes{u"R"_s, u"u8R"_s, u"uR"_s, u"UR"_s, u"LR"_s};
    const bool raw = kRawPrefixes.contains(text.mid(prefixStart, at - prefixStart));
    if (raw) {
        const qsizetype open = text.indexOf(u'(', at);
        if (open < 0)
            return text.size();
        const QString closing = u')' + text.mid(at + 1, open - at - 1) + u'"';
        const qsizetype end = text.indexOf(closing, open);
        return end < 0 ? text.size() : end + closing.size();
    }
    qsizetype i = at + 1;
    while (i < text.size() && text.at(i) != u'"' && text.at(i) != u'\n')
        i += text.at(i) == u'\\' ? 2 : 1;
    return qMin(i + 1, text.size());
}

/// The end (one past) of a character literal at `at`, or at + 1 when the
/// quote is a digit separator (1'000).
qsizetype charEnd(const QString& text, qsizetype at)
{
    if (at + 1 < text.size() && text.at(at + 1) == u'\\') {
        const qsizetype close = text.indexOf(u'\'', at + 3);
        return close < 0 ? text.size() : close + 1;
    }
    if (at + 2 < text.size() && text.at(at + 2) == u'\'')
        return at + 3;
    return at + 1;
}

/// The end of the literal (string or character) that opens at `at`, or -1
/// when none opens there.
qsizetype literalEnd(const QString& text, qsizetype at)
{
    if (text.at(at) == u'"')
        return stringEnd(text, at);
    if (text.at(at) == u'\'')
        return charEnd(text, at);
    return -1;
}

/// `source` with every comment replaced by spaces; line breaks and offsets stay.
QString withoutComments(const QString& source)
{
    QString text = source;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype literal = literalEnd(text, i);
        if (literal >= 0) {
            i = literal;
        } else if (text.mid(i, 2) == u"//") {
            while (i < text.size() && text.at(i) != u'\n')
                text[i++] = u' ';
        } else if (text.mid(i, 2) == u"/*") {
            const qsizetype close = text.indexOf(u"*/", i + 2);
            const qsizetype end = close < 0 ? text.size() : close + 2;
            for (; i < end; ++i) {
                if (text.at(i) != u'\n')
                    text[i] = u' ';
            }
        } else {
            ++i;
        }
    }
    return text;
}

/// The offset of the parenthesis that closes the one at `open`.
qsizetype closingParenthesis(const QString& text, qsizetype open)
{
    int depth = 0;
    qsizetype i = open;
    while (i < text.size()) {
        const qsizetype literal = literalEnd(text, i);
        if (literal >= 0) {
            i = literal;
            continue;
        }
        if (text.at(i) == u'(')
            ++depth;
        else if (text.at(i) == u')' && --depth == 0)
            return i;
        ++i;
    }
    return text.size();
}

/// `text` between `from` and `to` with every translated call blanked out.
void blankTranslatedCalls(QString& text, qsizetype from, qsizetype to)
{
    QRegularExpressionMatchIterator matches = translatedPattern().globalMatch(text.left(to), from);
    qsizetype blankedUpTo = from;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedStart() < blankedUpTo)
            continue;
        const qsizetype end = qMin(closingParenthesis(text, match.capturedEnd() - 1), to);
        for (qsizetype i = match.capturedStart(); i < end; ++i) {
            if (text.at(i) != u'\n')
                text[i] = u' ';
        }
        blankedUpTo = end;
    }
}

/// The literal's content without its quotes and prefix.
QString contentOf(const QString& text, qsizetype start, qsizetype end)
{
    const qsizetype open = text.indexOf(u'(', start);
    if (start > 0 && text.at(start - 1) == u'R' && open >= 0 && open < end) {
        const qsizetype delimiter = open - start - 1;
        return text.mid(open + 1, end - open - 1 - delimiter - 2);
    }
    return text.mid(start + 1, end - start - 2);
}

bool needsTranslation(const QString& content, const QStringList& allowed)
{
    const bool hasLetter = std::any_of(content.begin(), content.end(), [](QChar c) { return c.isLetter(); });
    return hasLetter && !objectNamePattern().match(content).hasMatch() && !allowed.contains(content);
}

int lineAt(const QString& text, qsizetype offset)
{
    return int(text.left(offset).count(u'\n')) + 1;
}

} // namespace

QList<UntranslatedText> FindUntranslatedTexts(const QString& source, const QStringList& allowed)
{
    const QString code = withoutComments(source);
    QList<UntranslatedText> found;
    QSet<qsizetype> reported;
    QRegularExpressionMatchIterator calls = textCallPattern().globalMatch(code);
    while (calls.hasNext()) {
        const QRegularExpressionMatch call = calls.next();
        const qsizetype open = call.capturedEnd() - 1;
        const qsizetype close = closingParenthesis(code, open);
        QString arguments = code;
        blankTranslatedCalls(arguments, open, close);

        // Adjacent pieces ("one " "two") are one text.
        qsizetype textStart = -1;
        qsizetype lastEnd = -1;
        QString text;
        const auto flush = [&] {
            if (textStart >= 0 && !reported.contains(textStart) && needsTranslation(text, allowed)) {
                reported.insert(textStart);
                const QString name = call.captured().chopped(1).simplified();
                found.append({lineAt(code, textStart), name, text});
            }
            textStart = -1;
            text.clear();
        };
        for (qsizetype i = open + 1; i < close;) {
            const qsizetype end = literalEnd(arguments, i);
            if (end < 0) {
                if (!arguments.at(i).isSpace())
                    flush();
                ++i;
                continue;
            }
            if (arguments.at(i) == u'"') {
                if (textStart < 0 || !arguments.mid(lastEnd, i - lastEnd).trimmed().isEmpty())
                    flush();
                if (textStart < 0)
                    textStart = i;
                text += contentOf(arguments, i, end);
                lastEnd = end;
            }
            i = end;
        }
        flush();
    }
    return found;
}
