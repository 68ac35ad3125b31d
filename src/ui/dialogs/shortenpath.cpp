#include "ui/dialogs/shortenpath.h"

QString ShortenPathToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString head = text.left(3) + QStringLiteral("..");
    if (text.size() <= 3 || metrics.horizontalAdvance(head) > width)
        return head;
    // Dropping characters from the tail's front only ever narrows the line,
    // so the shortest drop that fits can be found by halving.
    qsizetype fitting = text.size() - 3;  // dropping the whole tail always fits
    qsizetype tooWide = -1;
    while (fitting - tooWide > 1) {
        const qsizetype drop = tooWide + (fitting - tooWide) / 2;
        if (metrics.horizontalAdvance(head + text.mid(3 + drop)) <= width)
            fitting = drop;
        else
            tooWide = drop;
    }
    return head + text.mid(3 + fitting);
}
