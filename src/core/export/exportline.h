#pragma once

#include <QString>

class clsID3;

/// The export line of one file: the pattern with, in this order and each time
/// over the text made so far, every "%ti", "%ar", "%al", "%d", "%c", "%g",
/// "%tn" replaced by the tag field as loaded, "%ig" by nothing, "%fn" by the
/// file name (after the path's last "/") and "%fp" by its folder (before that
/// "/", without it). Letter case counts; "/" and "\" are ordinary text. A
/// value that holds a later token is replaced in turn (a title "%ar" gives
/// the artist).
QString ExportLine(const QString& pattern, const clsID3& tag);

/// The export dialog's description of a pattern: "%ar" Artist, "%ti" Title,
/// "%al" Album, "%d" Date, "%tn" Track#, "%g" Genre, "%c" Comment,
/// "%ig" (ignore), then "%fn" FileName and "%fp" FilePath, in that order.
QString ExportPatternDescription(const QString& pattern);
