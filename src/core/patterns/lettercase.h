#pragma once

#include <QString>

/// The letter-case choices stored in the "case_name" and "case_ext" settings.
enum class LetterCase { Unchanged = 0, Upper = 1, Lower = 2, Mixed = 3 };

/// The text with the first letter of every word in capitals and every other
/// letter in small letters. A word is a run of letters (any script) and the
/// joiners "-", "'" and "`"; every other character starts a new word after it,
/// so "rock'n'roll" gives "Rock'n'roll" and "3rd" gives "3Rd". Combining marks
/// belong to the letter before them.
QString MixedCase(const QString& text);

/// The whole text in capitals, by the full Unicode case rules.
QString UpperCase(const QString& text);

/// The whole text in small letters, by the full Unicode case rules.
QString LowerCase(const QString& text);

/// The text in the case of a stored choice: 1 upper, 2 lower, 3 mixed; any
/// other value leaves it unchanged.
QString ApplyLetterCase(const QString& text, int caseChoice);
