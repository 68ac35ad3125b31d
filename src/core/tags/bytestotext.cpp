/*
 * Decodes runs of tag bytes in one of four ID3v2 text encodings into text, and measures
 * zero-terminated runs so a caller can step from one field to the next. `BytesToText` picks one
 * decoder per encoding; each can cut the text at the first zero character. Line breaks are then
 * normalised for every encoding alike. `TrimSpaces` strips the padding around a field.
 */
#include "core/tags/bytestotext.h"

#include "core/tags/windows1252.h"

#include <algorithm>

namespace {

// Line breaks in tags come as LF, CR LF or stray CR; the tag fields always
// hold CR LF.
void NormaliseLineBreaks(QString& text)
{
    const auto isBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
    // Most texts hold no line break; returning here spares building a second string.
    if (std::none_of(text.cbegin(), text.cend(), isBreak))
        return;
    QString result;
    // Each LF grows into two characters, so the result can outgrow the input; the spare room
    // covers a few of them.
    result.reserve(text.size() + 8);
    for (QChar c : std::as_const(text)) {
        // Every CR is dropped and one is put back before each LF: "a\r\nb" stays "a\r\nb", while
        // "a\rb" becomes "ab".
        if (c == u'\r')
            continue;
        if (c == u'\n')
            result += QStringLiteral("\r\n");
        else
            result += c;
    }
    text = std::move(result);
}

// Keeps the text valid UTF-16 whatever the tag held.
void ReplaceUnpairedSurrogates(QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is a valid pair and both are kept, skipping the
        // low one. Any other surrogate, lone high or lone low, becomes U+FFFD.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

QString Windows1252Text(QByteArrayView bytes, bool stopAtZero)
{
    if (stopAtZero) {
        // Only the view shrinks; no bytes are copied.
        const qsizetype zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
    }
    // Most tag texts hold no byte of 0x80..0x9F, where the code page differs
    // from ISO-8859-1; those take the library's fast Latin-1 path.
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x80 && value < 0xA0)
            return Windows1252ToText(bytes);
    }
    return QString::fromLatin1(bytes);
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
    // An odd trailing byte is ignored: 5 bytes give 2 units.
    qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    bool surrogates = false;
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned char a = data[2 * i];
        const unsigned char b = data[2 * i + 1];
        // Bytes 0x00 0x41 read big-endian give U+0041 'A'; little-endian they give U+4100.
        const char16_t unit = bigEndian ? char16_t((a << 8) | b) : char16_t((b << 8) | a);
        if (unit == 0 && stopAtZero) {
            // Setting `units` to `i` makes the truncate below keep only the characters before the
            // zero.
            units = i;
            break;
        }
        // Remembered so the repair scan runs only when a surrogate was seen.
        surrogates |= QChar::isSurrogate(unit);
        out[i] = unit;
    }
    text.truncate(units);
    if (surrogates)
        ReplaceUnpairedSurrogates(text);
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
            // FF FE marks little-endian and FE FF big-endian; the mark is cut off. Without a mark,
            // little-endian is kept.
            if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
                bigEndian = b0 == 0xFE;
                bytes = bytes.sliced(2);
            }
        }
        text = Utf16Text(bytes, bigEndian, stopAtZero);
        break;
    }
    // Encoding 2 never looks for a byte order mark.
    case 2:
        text = Utf16Text(bytes, true, stopAtZero);
        break;
    case 3:
        text = Utf8Text(bytes, stopAtZero);
        break;
    default:
        // Unknown encodings return at once, so they skip the line-break step.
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
    // When nothing is trimmed, the input is returned unchanged. All spaces gives an empty slice.
    if (begin == 0 && end == text.size())
        return text;
    return text.sliced(begin, end - begin);
}

qsizetype TerminatedLength(QByteArrayView bytes, int encoding)
{
    if (encoding == 1 || encoding == 2) {
        // Only pairs at even offsets count. For 41 00 00 42 00 00, offsets 0 and 2 fail and offset
        // 4 matches, giving 6.
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            if (bytes[i] == 0 && bytes[i + 1] == 0)
                return i + 2;
        return -1;
    }
    const qsizetype zero = bytes.indexOf('\0');
    // The terminator is counted: "ab\0" gives 3.
    return zero < 0 ? -1 : zero + 1;
}
