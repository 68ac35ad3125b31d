#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

/// Natural ordering of cell texts: a text is split into a name and an
/// extension; digit runs in the name compare as numbers and the extension
/// compares first, so "2 Intro.mp3" comes before "10 Outro.mp3".

/// A text split at the dot that starts its extension.
struct NaturalParts {
    QStringView name;
    QStringView extension;  ///< empty when there is none (or a trailing dot)
};

/// Splits at the last "." when it stands after the last "\" (or, in a text
/// without "\", after the last "/"); a text without such a dot is all name.
NaturalParts SplitNaturalParts(QStringView text);

/// The length of the longest run of consecutive decimal digits ("0"-"9").
int LongestDigitRun(QStringView text);

/// The natural key: the extension right-padded with spaces to
/// `extensionWidth` characters, then the name with every digit run
/// left-padded with "0" to `digitWidth` digits. Widths shorter than a part
/// leave it whole.
QString NaturalKey(QStringView text, int digitWidth, int extensionWidth);

/// The widths that make the keys of a set of texts comparable: the longest
/// digit run of all names plus 1, the longest extension plus 1. Padding every
/// text of a column to these gives the same order as padding each pair to
/// its own widths.
struct NaturalWidths {
    int digitWidth = 1;
    int extensionWidth = 1;
};
NaturalWidths NaturalWidthsOf(const QStringList& texts);

/// The rank of every text under the default locale's collation without
/// regard to letter case: equal ranks collate equal, a smaller rank comes
/// first. Texts of printable ASCII, in a locale whose collation takes ASCII
/// one character at a time, compare as bytes of the collator's own order of
/// those characters (`byteShortcut`), which gives the same ranks without
/// building a sort key per text; other texts get the collator's sort keys
/// (in the C locale, whose sort keys keep letter case, its comparison).
std::vector<int> CollationRanks(const QStringList& texts, bool byteShortcut = true);

/// The display order of `texts` (indices into it) by natural comparison:
/// keys compared without regard to letter case by the locale's collation,
/// in the direction asked; keys that collate equal keep their order when the
/// texts are equal apart from letter case, otherwise the key smaller by
/// character codes comes first in either direction; identical keys keep
/// their order. The sort is stable. `byteShortcut` as for `CollationRanks`.
std::vector<int> NaturalOrder(const QStringList& texts, bool ascending, bool byteShortcut = true);

/// Compares two texts by the same rule as `NaturalOrder` (negative: `text1`
/// comes first; 0: they keep their order; positive: `text2` comes first).
int CompareCellTexts(QStringView text1, QStringView text2, bool ascending);
