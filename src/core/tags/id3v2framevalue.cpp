#include "core/tags/id3v2framevalue.h"

#include "core/tags/bytestotext.h"
#include "core/tags/genres.h"

namespace {

// The length of a zero-terminated run in the given encoding, its terminator
// included; the whole run when it has none.
qsizetype RunLength(QByteArrayView bytes, int encoding)
{
    const qsizetype length = TerminatedLength(bytes, encoding);
    return length < 0 ? bytes.size() : length;
}

// Text after the encoding byte and a skipped prefix (language) and
// zero-terminated description.
QString TextAfterDescription(QByteArrayView data, qsizetype prefix)
{
    if (data.size() <= 1 + prefix)
        return {};
    const int encoding = static_cast<unsigned char>(data[0]);
    const QByteArrayView rest = data.sliced(1 + prefix);
    const qsizetype description = RunLength(rest, encoding);
    return BytesToText(rest.sliced(description), encoding, true);
}

bool IsDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString CommentDescription(QByteArrayView data)
{
    if (data.size() <= 4)
        return {};
    const int encoding = static_cast<unsigned char>(data[0]);
    const QByteArrayView rest = data.sliced(4);
    return BytesToText(rest.first(RunLength(rest, encoding)), encoding, true);
}

QString CommentText(QByteArrayView data)
{
    return TextAfterDescription(data, 3);
}

QString FrameValue(QByteArrayView id, QByteArrayView data)
{
    if (data.isEmpty() || id.isEmpty())
        return {};
    if (id[0] == 'T')
        return BytesToText(data.sliced(1), static_cast<unsigned char>(data[0]), true);
    if (id == "COMM" || id == "COM " || id == "COM")
        return CommentText(data);
    if (id == "WXXX" || id == "WXX")
        return TextAfterDescription(data, 0);
    if (id == "SEEK" && data.size() >= 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(data.data());
        const quint32 offset = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
        return QString::number(offset);
    }
    return {};
}

QString ParseGenre(const QString& text)
{
    // Other taggers write a genre of the list as its bare number ("17"), and
    // every other reader shows that as the genre's name. A number past the
    // list may be anything (a year, a catalogue number): it stays as it is.
    if (IsDigits(text) && text.size() <= 9) {
        const QString name = GenreName(text.toInt());
        return name.isEmpty() ? text : name;
    }
    const qsizetype open = text.indexOf(u'(');
    const qsizetype close = text.indexOf(u')');
    if (open < 0 || close < 0 || close < open)
        return text;
    const QStringView inside = QStringView(text).sliced(open + 1, close - open - 1);
    if (IsDigits(inside)) {
        // A number too long for an int is past the list as well.
        return inside.size() > 9 ? QString() : GenreName(inside.toInt());
    }
    if (inside == u"RX")
        return QStringLiteral("Remix");
    if (inside == u"CR")
        return QStringLiteral("Cover");
    return text;
}
