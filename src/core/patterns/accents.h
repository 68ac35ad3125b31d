#pragma once

#include <QString>

/// The text with every accented Latin letter folded to its base letter
/// ("é" e, "Ệ" E, "ñ" n), accents written as separate combining marks after a
/// Latin letter dropped, and the Latin letters without a decomposition
/// replaced by their plain spelling: ø o, đ d, ł l, ß ss, æ ae, œ oe, þ th,
/// ð d (capitals alike). Letters of other scripts stay as they are.
QString TrimDiacritics(const QString& text);
