/*
 * Reads and writes the stored "width;shown;position;" text of one file-list column and converts
 * its twip widths to pixels and back. Parsing keeps each field optional, so a damaged or partial
 * value changes only the fields it carries well.
 */
#include "ui/filelist/columnlayout.h"

#include <QStringList>

#include <cmath>

namespace {

// Wider than any screen: a stored width beyond it is damage, not a choice.
constexpr double kMaxWidthTwips = 100000.0 * kTwipsPerPixel;

// Blank, unreadable, non-finite, negative or too-large text gives no width; the given locale is
// tried first, then the C locale.
std::optional<double> parseWidth(const QString& field, const QLocale& locale)
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    double width = locale.toDouble(text, &ok);
    // A file written under another number format still reads.
    if (!ok)
        width = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(width) || width < 0 || width > kMaxWidthTwips)
        return std::nullopt;
    return width;
}

// The position is 1-based: with 8 columns, "0" or "9" give no position and "3" gives 3.
std::optional<int> parsePosition(const QString& field, int columnCount)
{
    bool ok = false;
    const int position = field.trimmed().toInt(&ok);
    if (!ok || position < 1 || position > columnCount)
        return std::nullopt;
    return position;
}

} // namespace

ColumnLayoutValue ParseColumnLayout(const QString& value, int columnCount, const QLocale& locale)
{
    ColumnLayoutValue layout;
    if (value.isEmpty())
        return layout;
    // A non-empty value always yields at least one field, so fields[0] exists; the trailing ";"
    // only adds an empty last field.
    const QStringList fields = value.split(u';');
    layout.widthTwips = parseWidth(fields[0], locale);
    // A blank shown field leaves the flag absent; "0" hides, and any other text, such as "yes",
    // shows.
    if (fields.size() > 1 && !fields[1].trimmed().isEmpty())
        layout.shown = fields[1].trimmed() != u"0";
    if (fields.size() > 2)
        layout.position = parsePosition(fields[2], columnCount);
    return layout;
}

QString FormatColumnLayout(double widthTwips, bool shown, int position, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // Twelve significant digits in 'g' form keep whole widths plain: 1440, shown, position 3 give
    // "1440;1;3;".
    return plain.toString(widthTwips, 'g', 12) + u';' + (shown ? u'1' : u'0') + u';'
        + QString::number(position) + u';';
}

int TwipsToPixels(double twips)
{
    // Rounds half away from zero: 22 twips is 1.47 px, giving 1; 23 twips is 1.53 px, giving 2.
    return int(std::lround(twips / kTwipsPerPixel));
}

double PixelsToTwips(int pixels)
{
    return double(pixels) * kTwipsPerPixel;
}
