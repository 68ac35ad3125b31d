#pragma once

#include <QPalette>
#include <QPixmap>

/// The picture the empty file list shows in its middle: an open box with an
/// arrow dropping into it and the words "Drop MP3 files or folders here",
/// drawn in the palette's colours so it suits light and dark themes.
QPixmap EmptyListPicture(const QPalette& palette, qreal devicePixelRatio = 1.0);
