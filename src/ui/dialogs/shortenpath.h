#pragma once

#include <QFontMetrics>
#include <QString>

/// `text` as it fits `width` pixels in the font of `metrics`: the whole text
/// when it fits, otherwise its first three characters, "..", and the longest
/// tail of the text that still fits; the three characters and ".." alone
/// when not even they fit.
QString ShortenPathToWidth(const QString& text, const QFontMetrics& metrics, int width);
