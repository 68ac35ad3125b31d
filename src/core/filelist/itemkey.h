#pragma once

#include <QString>
#include <QStringView>

/// Item keys: the letter "K" followed by a decimal number left-padded with
/// "0" to seven digits (K0000000, K0000001, ...). A number that needs more
/// digits stays whole, so a key is never cut.

/// The key of a number.
QString ItemKeyOf(qint64 number);

/// The number of a key, or -1 when the text is not exactly the key of a
/// number (keys are compared exactly: "K1" and "k0000001" are not keys).
qint64 ItemKeyNumber(QStringView key);
