#pragma once

#include <QString>
#include <QStringView>

/// The genre list: the 80 names of the ID3v1 standard and the 68 of its
/// common extension, indexed by genre number, spelled exactly as users are
/// matched against them. One table for the whole program.
constexpr int GenreCount = 148;

/// The name of a genre number; "" below 0 or above 147.
QString GenreName(int index);

/// The number of a genre name, compared without regard to letter case after
/// removing spaces at both ends; 255 when the list has no such name.
int GenreIndex(QStringView name);
