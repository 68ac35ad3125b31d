#pragma once

#include <QPalette>
#include <QPixmap>

/// The banner across the top of the progress window for a mode (0 tagging,
/// 1 renaming, 2 opening), `width` pixels wide, in the palette's colours.
QPixmap BusyBanner(int mode, int width, const QPalette& palette);
