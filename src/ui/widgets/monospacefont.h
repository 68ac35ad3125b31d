#pragma once

#include <QFont>

/// A font whose glyphs really have one width, at `pointSize`: the desktop's
/// fixed font when it resolves to such a face, else the "monospace" alias,
/// else the first installed family that is fixed pitch. Some platforms
/// (offscreen, minimal desktops) answer the fixed-font request with the
/// ordinary proportional face.
QFont MonospaceFont(int pointSize);
