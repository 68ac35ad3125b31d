#include "cli/infotext.h"

#include <cmath>

QString FileSizeText(qint64 bytes, const QLocale& locale)
{
    QString digits = QString::number(bytes);
    for (qsizetype at = digits.size() - 3; at > 0 && digits[at - 1].isDigit(); at -= 3)
        digits.insert(at, u',');
    // bytes * 100 / 2^20 is exact in a double; the default rounding mode
    // rounds halves to even.
    const double megabytes = std::nearbyint(double(bytes) * 100.0 / 1048576.0) / 100.0;
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return digits + QStringLiteral(" b (") + plain.toString(megabytes, 'f', QLocale::FloatingPointShortest)
        + QStringLiteral(" MB)");
}

QString DurationText(double seconds, const QLocale& locale)
{
    const qint64 millis = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds * 1000.0) : 0;
    const qint64 minutes = millis / 60000;
    const qint64 secondMillis = millis - minutes * 60000;
    const QString secondsPart = QStringLiteral("%1%2%3")
                                    .arg(secondMillis / 1000, 2, 10, QLatin1Char('0'))
                                    .arg(locale.decimalPoint())
                                    .arg(secondMillis % 1000, 3, 10, QLatin1Char('0'));
    if (minutes < 60)
        return QStringLiteral("%1:%2").arg(minutes).arg(secondsPart);
    return QStringLiteral("%1:%2:%3").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0')).arg(secondsPart);
}

QString MpegVersionText(const MpegFacts& facts)
{
    if (facts.MPEGLayer != 0)
        return QStringLiteral("MPEG ") + facts.MPEGVersion + QStringLiteral(" Layer ")
            + QString(qMax<int>(facts.MPEGLayer, 0), u'I');
    if (!facts.MPEGVersion.isEmpty())
        return QStringLiteral("MPEG ") + facts.MPEGVersion;
    return QStringLiteral("Unknown");
}

QString BitRateText(const MpegFacts& facts)
{
    if (facts.Bitrate == 0)
        return QStringLiteral("Unknown");
    return QString::number(facts.Bitrate) + (facts.vbr ? QStringLiteral(" VBR") : QStringLiteral(" CBR"));
}

QString SampleRateText(const MpegFacts& facts)
{
    return facts.Frequency != 0 ? QString::number(facts.Frequency) + QStringLiteral(" Hz") : QStringLiteral("Unknown");
}

QString ChannelModeText(const MpegFacts& facts)
{
    return facts.ChannelMode.isEmpty() ? QStringLiteral("Unknown") : facts.ChannelMode;
}

QString ID3v1Text(int version)
{
    switch (version) {
    case 0: return QStringLiteral("Yes (ID3v1.0)");
    case 1: return QStringLiteral("Yes (ID3v1.1)");
    case -1: return QStringLiteral("No");
    default: return QStringLiteral("Unknown");
    }
}

QString ID3v2Text(int version)
{
    if (version >= 0 && version <= 4)
        return QStringLiteral("Yes (ID3v2.%1)").arg(version);
    return version == -1 ? QStringLiteral("No") : QStringLiteral("Unknown");
}
