#include "core/tags/bytestotext.h"

#include "core/tags/windows1252.h"

namespace {

// Line breaks in tags come as LF, CR LF or stray CR; the tag fields always
// hold CR LF.
void NormaliseLineBreaks(QString& text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return;
    QString result;
    result.reserve(text.size() + 8);
    for (QChar c : std::as_const(text)) {
        if (c == u'\r')
            continue;
        if (c == u'\n')
            result += QStringLiteral("\r\n");
        else
            result += c;
    }
    text = std::move(result);
}

QString Windows1252Text(QByteArrayView bytes, bool stopAtZero)
{
    if (stopAtZero) {
        const qsizetype zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
    }
    return Windows1252ToText(bytes);
}

QString Utf8Text(QByteArrayView bytes, bool stopAtZero)
{
    if (stopAtZero) {
        const qsizetype zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
    }
    return QString::fromUtf8(bytes);
}

QString Utf16Text(QByteArrayView bytes, bool bigEndian, bool stopAtZero)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype units = bytes.size() / 2;
    QString text;
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned char a = data[2 * i];
        const unsigned char b = data[2 * i + 1];
        const char16_t unit = bigEndian ? char16_t((a << 8) | b) : char16_t((b << 8) | a);
        if (unit == 0 && stopAtZero)
            break;
        text += QChar(unit);
    }
    // Replace unpaired surrogates so the text is valid UTF-16.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

QString BytesToText(QByteArrayView bytes, int encoding, bool stopAtZero)
{
    QString text;
    switch (encoding) {
    case 0:
        text = Windows1252Text(bytes, stopAtZero);
        break;
    case 1: {
        bool bigEndian = false;
        if (bytes.size() >= 2) {
            const auto b0 = static_cast<unsigned char>(bytes[0]);
            const auto b1 = static_cast<unsigned char>(bytes[1]);
            if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
                bigEndian = b0 == 0xFE;
                bytes = bytes.sliced(2);
            }
        }
        text = Utf16Text(bytes, bigEndian, stopAtZero);
        break;
    }
    case 2:
        text = Utf16Text(bytes, true, stopAtZero);
        break;
    case 3:
        text = Utf8Text(bytes, stopAtZero);
        break;
    default:
        return {};
    }
    NormaliseLineBreaks(text);
    return text;
}

QString TrimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    if (begin == 0 && end == text.size())
        return text;
    return text.sliced(begin, end - begin);
}
