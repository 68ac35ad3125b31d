#pragma once

#include <QByteArrayView>
#include <QString>

/// The text of a frame: `data` is the frame's data, its first byte the text
/// encoding. Text frames ("T..."): the first of their values; comments
/// ("COMM", "COM ", "COM"): the comment text (`CommentText`); "WXXX"/"WXX":
/// the URL; "SEEK": the decimal offset when the data has 4 bytes; any other
/// frame, or no data: "".
QString FrameValue(QByteArrayView id, QByteArrayView data);

/// The text of a comment frame's data: encoding byte, 3 language bytes
/// (ignored), a description ended by a zero character (skipped), then the
/// comment, up to its first zero character.
QString CommentText(QByteArrayView data);

/// The description of a comment frame's data (encoding byte, 3 language
/// bytes, the description up to its zero character), decoded.
QString CommentDescription(QByteArrayView data);

/// The genre a genre frame's text names: a text of digits alone gives that
/// genre's name when the number is in the list ("17" gives "Rock", "200"
/// stays "200"); otherwise the first "(...)" pair holding a number gives that
/// genre's name ("" outside the list), "(RX)" gives "Remix", "(CR)" "Cover";
/// any other text is kept as it is.
QString ParseGenre(const QString& text);
