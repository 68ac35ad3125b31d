// Reading a run's record back: the record file from any bytes, result lines
// split again, and the duration text of the closing line.
//   - the counts agree with the entries, and the report names them;
//   - a result line made of any path and a message without " - [" splits
//     back into that path, its status and the message;
//   - the duration text of any time reads back as the same milliseconds, in
//     locales with "." and "," as decimal separator.
#include "fuzzfile.h"

#include "core/text/durationtext.h"
#include "core/batch/summaryrecord.h"
#include "core/text/resultline.h"

#include <QLocale>

#include <cstring>

namespace {

const QLocale& localeFor(uint8_t choice)
{
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::French, QLocale::France),
                                      QLocale(QLocale::Arabic, QLocale::Egypt)};
    return locales[choice % 4];
}

void checkRecord(const SummaryRecord& record, RunKind kind, const QLocale& locale)
{
    qsizetype successes = 0;
    for (const SummaryEntry& entry : record.entries)
        successes += entry.success ? 1 : 0;
    if (successes != record.successes || record.entries.size() - successes != record.failures)
        __builtin_trap();
    const QString report = SummaryReportText(record, kind, locale);
    if (!report.startsWith(QString::number(record.successes) + u' '))
        __builtin_trap();
    if (report.contains(QStringLiteral("\r\n")) != (record.failures > 0))
        __builtin_trap();
}

void checkResultLine(const QString& path, const QString& message, bool success)
{
    if ((u' ' + message).contains(QStringLiteral(" - [")))
        return;
    const SummaryEntry entry = ParseResultLine(ResultLine(path, success, message));
    if (entry.path != path || entry.success != success || entry.message != u' ' + message)
        __builtin_trap();
    if (entry.status != (success ? QStringLiteral("OK") : QStringLiteral("ERROR")))
        __builtin_trap();
}

void checkDuration(const uint8_t* data, size_t size, const QLocale& locale)
{
    quint64 raw = 0;
    std::memcpy(&raw, data, std::min<size_t>(size, sizeof raw));
    const qint64 milliseconds = qint64(raw % (quint64(1) << 42));
    const auto back = ParseDurationText(DurationTextFromMilliseconds(milliseconds, locale), locale);
    if (!back || *back != milliseconds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QLocale& locale = localeFor(data[0]);
    const RunKind kind = (data[0] & 4) ? RunKind::Rename : RunKind::Tag;

    SummaryRecord record;
    if (ReadSummaryRecord(WriteFuzzFile(data + 1, size - 1, "tempsummary.bak"), record, locale))
        __builtin_trap();
    checkRecord(record, kind, locale);

    const QStringList parts = FuzzTextParts(data + 1, size - 1, 2);
    checkResultLine(parts[0], parts[1], data[0] & 8);
    checkDuration(data + 1, size - 1, locale);
    return 0;
}
