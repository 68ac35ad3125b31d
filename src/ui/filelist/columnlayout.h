#pragma once

#include <QLocale>
#include <QString>

#include <optional>

/// The stored layout of one column, the value of its "column(N)" key:
/// width, shown flag and display position, each followed by ";"
/// ("1440;1;3;"). Widths are stored in twips, 15 to the pixel.
struct ColumnLayoutValue {
    std::optional<double> widthTwips;  ///< absent when missing or unusable
    std::optional<bool> shown;         ///< "0" hides; any other present text shows
    std::optional<int> position;       ///< 1-based display position
};

inline constexpr int kTwipsPerPixel = 15;

/// Reads a stored value. Fields that are missing or unusable (a width that is
/// no number, negative or absurdly large; a position outside 1 to
/// `columnCount`) stay absent, so the column keeps what it has for them.
ColumnLayoutValue ParseColumnLayout(const QString& value, int columnCount,
                                    const QLocale& locale = QLocale());

/// The stored text of a layout, the width in the locale's number format
/// without group separators.
QString FormatColumnLayout(double widthTwips, bool shown, int position,
                           const QLocale& locale = QLocale());

/// Twips to whole pixels and back.
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);
