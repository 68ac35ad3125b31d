/*
 * Reads a batch run's record text back and turns it into a short report. ParseSummaryLines walks
 * the lines: each one is split by ParseResultLine and counted as a success or failure until the
 * "Time elapsed: " line. ParseDurationText turns that line's duration into milliseconds through
 * WholeNumber and SecondsPart. SummaryReportText then picks the run kind's sentences from
 * SentencesOf, translates each one whole, and writes the duration with DurationWords and
 * ShortSeconds. ReadSummaryRecord only joins reading the file to parsing it.
 */
#include "core/batch/summaryrecord.h"

#include "core/textfiles/textfile.h"

#include <QCoreApplication>

namespace {

const QString kTimeElapsed = QStringLiteral("Time elapsed: ");

/// A run of ASCII digits, as a number; none for an empty or other text.
std::optional<qint64> WholeNumber(QStringView digits)
{
    // With at most 12 digits the largest value, 999999999999, stays within qint64 even when
    // ParseDurationText multiplies hours by 3,600,000 (about 3.6e18).
    constexpr qsizetype kMostDigits = 12;
    if (digits.isEmpty() || digits.size() > kMostDigits)
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

/// Seconds such as "05.123", "5,5" or "7", as milliseconds.
std::optional<qint64> SecondsPart(QStringView text, const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    // The locale's own separator is tried first, then "." and then ",". For example, "5,5" under a
    // locale using "." finds no ".", splits at the ",", and gives 5 * 1000 + 500 = 5500.
    qsizetype sep = point.isEmpty() ? -1 : text.indexOf(point);
    qsizetype sepSize = point.size();
    if (sep < 0) {
        sep = text.indexOf(u'.');
        if (sep < 0)
            sep = text.indexOf(u',');
        sepSize = 1;
    }
    const auto whole = WholeNumber(sep < 0 ? text : text.left(sep));
    if (!whole)
        return std::nullopt;
    qint64 millis = 0;
    if (sep >= 0) {
        // Only milliseconds are written; further digits are cut off.
        const QStringView fraction = text.mid(sep + sepSize);
        if (!WholeNumber(fraction))
            return std::nullopt;
        // The fraction is padded or cut to three digits: "5" gives 500, "12" gives 120, "1234"
        // gives 123.
        for (qsizetype i = 0; i < 3; ++i)
            millis = millis * 10 + (i < fraction.size() ? fraction[i].unicode() - u'0' : 0);
    }
    return *whole * 1000 + millis;
}

/// Seconds in their shortest form: 5.5, 5.123, 0.
QString ShortSeconds(qint64 millis, const QLocale& locale)
{
    QString text = QString::number(millis / 1000);
    qint64 fraction = millis % 1000;
    if (fraction == 0)
        return text;
    // The fraction is zero-padded before trailing zeros are chopped, so its leading zeros stay: 50
    // ms becomes "050", then "05", giving "0.05".
    QString digits = QStringLiteral("%1").arg(fraction, 3, 10, QChar(u'0'));
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return text + locale.decimalPoint() + digits;
}

// The report is shown in the window's language: its sentences are looked
// up whole, so that a translation can order the words its own way.
QString Translated(const char* english)
{
    return QCoreApplication::translate("SummaryReport", english);
}

QString DurationWords(qint64 millis, const QLocale& locale)
{
    // For example, 3,725,500 ms is 62 minutes with 5,500 ms left, so the result is "1 hours, 2
    // minutes and 5.5 seconds".
    const qint64 minutes = millis / 60000;
    const QString seconds = ShortSeconds(millis % 60000, locale);
    if (minutes >= 60)
        return Translated(QT_TRANSLATE_NOOP("SummaryReport", "%1 hours, %2 minutes and %3 seconds"))
            .arg(QString::number(minutes / 60), QString::number(minutes % 60), seconds);
    if (minutes > 0)
        return Translated(QT_TRANSLATE_NOOP("SummaryReport", "%1 minutes and %2 seconds"))
            .arg(QString::number(minutes), seconds);
    return Translated(QT_TRANSLATE_NOOP("SummaryReport", "%1 seconds")).arg(seconds);
}

/// The sentences of one kind of run: done in a time, done without one, not done.
struct ReportSentences {
    const char* doneIn;
    const char* done;
    const char* notDone;
};

ReportSentences SentencesOf(RunKind kind)
{
    switch (kind) {
    case RunKind::Tag:
        return {QT_TRANSLATE_NOOP("SummaryReport", "%1 files successfully tagged in %2."),
                QT_TRANSLATE_NOOP("SummaryReport", "%1 files successfully tagged."),
                QT_TRANSLATE_NOOP("SummaryReport", "%1 files couldn't be tagged.")};
    case RunKind::Rename:
        return {QT_TRANSLATE_NOOP("SummaryReport", "%1 files successfully renamed in %2."),
                QT_TRANSLATE_NOOP("SummaryReport", "%1 files successfully renamed."),
                QT_TRANSLATE_NOOP("SummaryReport", "%1 files couldn't be renamed.")};
    case RunKind::Undo:
        return {QT_TRANSLATE_NOOP("SummaryReport", "%1 files successfully restored in %2."),
                QT_TRANSLATE_NOOP("SummaryReport", "%1 files successfully restored."),
                QT_TRANSLATE_NOOP("SummaryReport", "%1 files couldn't be restored.")};
    // CoverExport, like any value not listed, falls through to the covers sentences after the
    // switch.
    case RunKind::CoverExport:
        break;
    }
    return {QT_TRANSLATE_NOOP("SummaryReport", "%1 covers successfully saved in %2."),
            QT_TRANSLATE_NOOP("SummaryReport", "%1 covers successfully saved."),
            QT_TRANSLATE_NOOP("SummaryReport", "%1 covers couldn't be saved.")};
}

} // namespace

SummaryEntry ParseResultLine(QStringView line)
{
    SummaryEntry entry;
    // In "a - b.mp3 - [OK] done" the last " - [" is the one before "[OK]", so the path is "a -
    // b.mp3", the status is "OK" and the message is " done".
    qsizetype split = line.lastIndexOf(u" - [");
    if (split < 0)
        split = line.lastIndexOf(u" - ");
    if (split < 0) {
        entry.path = line.toString();
        return entry;
    }
    entry.path = line.left(split).toString();
    // Both separators start with the same three characters " - ", so skipping three leaves rest at
    // "[" when " - [" was found.
    const QStringView rest = line.mid(split + 3);
    const qsizetype close = rest.startsWith(u'[') ? rest.indexOf(u']') : -1;
    // A rest with no "[" at its start, or with no "]", becomes the whole message; the status stays
    // empty and the entry counts as a failure.
    if (close < 0) {
        entry.message = rest.toString();
        return entry;
    }
    entry.status = rest.mid(1, close - 1).toString();
    entry.message = rest.mid(close + 1).toString();
    entry.success = entry.status == u"OK";
    return entry;
}

std::optional<qint64> ParseDurationText(QStringView text, const QLocale& locale)
{
    text = text.trimmed();
    const qsizetype first = text.indexOf(u':');
    if (first < 0)
        return std::nullopt;
    const qsizetype second = text.indexOf(u':', first + 1);
    // Hours start at 0 so that the two-part "M:SS" form passes the check below. For example,
    // "1:02:03.5" gives (1 * 60 + 2) * 60000 + 3500 = 3,723,500.
    std::optional<qint64> hours = 0;
    std::optional<qint64> minutes;
    std::optional<qint64> seconds;
    if (second < 0) {
        minutes = WholeNumber(text.left(first));
        seconds = SecondsPart(text.mid(first + 1), locale);
    } else {
        hours = WholeNumber(text.left(first));
        minutes = WholeNumber(text.mid(first + 1, second - first - 1));
        seconds = SecondsPart(text.mid(second + 1), locale);
    }
    if (!hours || !minutes || !seconds)
        return std::nullopt;
    return (*hours * 60 + *minutes) * 60000 + *seconds;
}

SummaryRecord ParseSummaryLines(const QStringList& lines, const QLocale& locale)
{
    SummaryRecord record;
    for (const QString& line : lines) {
        if (line.startsWith(kTimeElapsed)) {
            // An unreadable duration leaves elapsedMs empty. Lines after this one are never read.
            record.elapsedMs = ParseDurationText(QStringView(line).mid(kTimeElapsed.size()), locale);
            break;
        }
        if (line.trimmed().isEmpty())
            continue;
        SummaryEntry entry = ParseResultLine(line);
        // Exactly one of the two counters is incremented, chosen through a reference to it.
        ++(entry.success ? record.successes : record.failures);
        record.entries.append(std::move(entry));
    }
    return record;
}

FileError ReadSummaryRecord(const QString& path, SummaryRecord& record, const QLocale& locale)
{
    QStringList lines;
    const FileError error = ReadTextLines(path, lines);
    // A failed read resets the record, so the caller never keeps entries from an earlier record.
    record = error.ok() ? ParseSummaryLines(lines, locale) : SummaryRecord{};
    return error;
}

QString SummaryReportText(const SummaryRecord& record, RunKind kind, const QLocale& locale)
{
    const ReportSentences sentences = SentencesOf(kind);
    const QString successes = QString::number(record.successes);
    // Without a duration, the sentence with no time is used, so no time is made up.
    QString report = record.elapsedMs
        ? Translated(sentences.doneIn).arg(successes, DurationWords(*record.elapsedMs, locale))
        : Translated(sentences.done).arg(successes);
    if (record.failures > 0)
        report += QStringLiteral("\r\n") + Translated(sentences.notDone).arg(QString::number(record.failures));
    return report;
}

QString SummaryFileColumnText(const QString& path)
{
    // A path with no "/" gives -1 + 1 = 0 and keeps the whole path. For example, "/music/a.mp3"
    // gives "../a.mp3".
    return QStringLiteral("../") + path.mid(path.lastIndexOf(u'/') + 1);
}
