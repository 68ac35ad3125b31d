/*
 * Builds the value texts of the MPEG info dialog from an MpegFacts and a measured file size.
 * MpegInfoTextsOf fills each field through the helpers here. Where a fact is zero, empty or not
 * yet examined, it falls back to the translated "Unknown". Words go through
 * QCoreApplication::translate under the context "MpegInfoText", which must match the context every
 * QT_TRANSLATE_NOOP here marks. Numbers stay unlocalised except for the decimal point of the
 * megabyte count.
 */
#include "core/tags/mpeginfotext.h"

#include "core/text/durationtext.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The words the window shows in its language; the command line, which
// installs no translation, keeps them English.
QString Translated(const char* english)
{
    return QCoreApplication::translate("MpegInfoText", english);
}

QString Unknown()
{
    return Translated(QT_TRANSLATE_NOOP("MpegInfoText", "Unknown"));
}

QString No()
{
    return Translated(QT_TRANSLATE_NOOP("MpegInfoText", "No"));
}

/// The channel mode's name ("Joint stereo") in the window's language.
QString ChannelModeText(const QString& mode)
{
    // Matches the English names ChannelModeName produces and returns their translation; any other
    // text is shown unchanged.
    static const char* const kModes[] = {
        QT_TRANSLATE_NOOP("MpegInfoText", "Stereo"), QT_TRANSLATE_NOOP("MpegInfoText", "Joint stereo"),
        QT_TRANSLATE_NOOP("MpegInfoText", "Dual channel"), QT_TRANSLATE_NOOP("MpegInfoText", "Mono")};
    for (const char* english : kModes) {
        if (mode == QLatin1String(english))
            return Translated(english);
    }
    return mode;
}

QString GroupedDigits(qint64 value)
{
    QString digits = QString::number(value);
    // Inserts a comma every three digits from the right. The isDigit test keeps a comma from
    // following a minus sign: "1234567" becomes "1,234,567" and "-123456" becomes "-123,456".
    for (qsizetype at = digits.size() - 3; at > 0 && digits[at - 1].isDigit(); at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

QString MegabytesText(qint64 bytes, const QLocale& locale)
{
    // A byte count over 2^20 is exact in binary, so halves are seen as such.
    const qint64 hundredths = qint64(std::nearbyint(double(bytes) / 1024.0 / 1024.0 * 100.0));
    QString text = QString::number(hundredths / 100);
    // The remainder of a negative count is negative in C++, so abs keeps a minus sign out of the
    // decimals.
    const qint64 fraction = std::abs(hundredths % 100);
    if (fraction != 0) {
        QString decimals = QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
        if (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        text += locale.decimalPoint() + decimals;
    }
    return text;
}

QString VersionText(const MpegFacts& facts)
{
    // The layer is written as that many 'I's: layer 3 gives "MPEG 1 Layer III".
    if (facts.MPEGLayer != 0)
        return QStringLiteral("MPEG ") + facts.MPEGVersion + QStringLiteral(" Layer ")
            + QString(facts.MPEGLayer, QLatin1Char('I'));
    if (!facts.MPEGVersion.isEmpty())
        return QStringLiteral("MPEG ") + facts.MPEGVersion;
    return Unknown();
}

QString Id3v1Text(const MpegFacts& facts)
{
    // Both tag texts stay "Unknown" until the file has been examined, whatever the version fields
    // hold.
    if (!facts.examined)
        return Unknown();
    switch (facts.ID3v1Version) {
    case -1: return No();
    case 0: return Translated(QT_TRANSLATE_NOOP("MpegInfoText", "Yes (ID3v1.0)"));
    case 1: return Translated(QT_TRANSLATE_NOOP("MpegInfoText", "Yes (ID3v1.1)"));
    default: return Unknown();
    }
}

QString Id3v2Text(const MpegFacts& facts)
{
    if (!facts.examined)
        return Unknown();
    if (facts.ID3v2Version == -1)
        return No();
    // A version outside -1 to 4 is shown as "Unknown" rather than as a number.
    if (facts.ID3v2Version >= 0 && facts.ID3v2Version <= 4)
        return Translated(QT_TRANSLATE_NOOP("MpegInfoText", "Yes (ID3v2.%1)")).arg(facts.ID3v2Version);
    return Unknown();
}

} // namespace

QString FileSizeText(qint64 bytes, const QLocale& locale)
{
    return GroupedDigits(bytes) + QStringLiteral(" b (") + MegabytesText(bytes, locale) + QStringLiteral(" MB)");
}

MpegInfoTexts MpegInfoTextsOf(const MpegFacts& facts, std::optional<qint64> fileSize, const QLocale& locale)
{
    MpegInfoTexts texts;
    if (fileSize)
        texts.fileSize = FileSizeText(*fileSize, locale);
    // Before any frame was found the length is the untouched 0, not a fact.
    texts.length = facts.MPEGLayer != 0 ? DurationText(facts.Length, locale) : Unknown();
    texts.version = VersionText(facts);
    // A bit rate of 0, as for free format, is shown as "Unknown".
    texts.bitRate = facts.Bitrate != 0
        ? QString::number(facts.Bitrate) + QLatin1Char(' ') + (facts.vbr ? QStringLiteral("VBR") : QStringLiteral("CBR"))
        : Unknown();
    texts.sampleRate = facts.Frequency != 0 ? QString::number(facts.Frequency) + QStringLiteral(" Hz") : Unknown();
    texts.channelMode = facts.ChannelMode.isEmpty() ? Unknown() : ChannelModeText(facts.ChannelMode);
    texts.id3v1 = Id3v1Text(facts);
    texts.id3v2 = Id3v2Text(facts);
    return texts;
}
