#pragma once

#include <QString>

class QFontMetrics;
class QLabel;
class QSize;
class QWidget;

/// The text as it fits a label of `width` pixels in the font of `metrics`:
/// unchanged when it fits, otherwise cut at its end until the shortened text
/// followed by ".." fits, and that returned.
QString FitTextToWidth(const QString& text, int width, const QFontMetrics& metrics);

/// The text as it fits a box of `size` pixels when wrapped at word
/// boundaries in the font of `metrics`: unchanged when it fits, otherwise
/// cut at its end until the shortened text followed by ".." fits.
QString FitWrappedTextToBox(const QString& text, const QSize& size, const QFontMetrics& metrics);

/// The least height of a one-line box or button in its own font: its text
/// and a little room for the frame. A panel in a low window may squeeze its
/// controls down to it, never further.
int SqueezedHeight(const QWidget& control);

/// `control`'s least size: the design's `size`, as wide as its text needs,
/// and squeezable in height down to `SqueezedHeight`.
void SetSqueezableMinimum(QWidget& control, const QSize& size);

/// Shows `text` in the label cut by `FitTextToWidth` to the label's width,
/// with the whole text in its tool tip.
void ShowFittedText(QLabel& label, const QString& text);
