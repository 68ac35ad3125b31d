#pragma once

#include <QString>

class QFontMetrics;
class QLabel;
class QSize;

/// The text as it fits a label of `width` pixels in the font of `metrics`:
/// unchanged when it fits, otherwise cut at its end until the shortened text
/// followed by ".." fits, and that returned.
QString FitTextToWidth(const QString& text, int width, const QFontMetrics& metrics);

/// The text as it fits a box of `size` pixels when wrapped at word
/// boundaries in the font of `metrics`: unchanged when it fits, otherwise
/// cut at its end until the shortened text followed by ".." fits.
QString FitWrappedTextToBox(const QString& text, const QSize& size, const QFontMetrics& metrics);

/// Shows `text` in the label cut by `FitTextToWidth` to the label's width,
/// with the whole text in its tool tip.
void ShowFittedText(QLabel& label, const QString& text);
