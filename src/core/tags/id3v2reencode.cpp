#include "core/tags/id3v2reencode.h"

#include <QString>

namespace {

// What follows the encoding byte, one letter a part:
// 'E' a text in the frame's encoding ended by its zero character,
// 'L' an ISO-8859-1 text ended by a zero byte, '1'..'9' that many bytes,
// 'T' the rest: texts in the frame's encoding, each but the last ended,
// 'S' the rest: synchronised texts, each an 'E' text and a 4-byte time,
// 'B' the rest as it is.
const char* LayoutOf(QByteArrayView id)
{
    struct Entry { const char* id; const char* layout; };
    static constexpr Entry kLayouts[] = {
        {"TXXX", "ET"}, {"COMM", "3ET"}, {"USLT", "3ET"}, {"USER", "3T"},
        {"APIC", "L1EB"}, {"GEOB", "LEEB"}, {"WXXX", "EB"}, {"IPLS", "T"},
        {"SYLT", "311ES"}, {"OWNE", "L8T"}, {"COMR", "L8L1EELB"},
    };
    for (const Entry& entry : kLayouts)
        if (id == entry.id)
            return entry.layout;
    if (id.size() == 4 && id[0] == 'T')
        return "T";
    return nullptr;
}

// The length of a text at the start of `bytes` and whether a zero character
// ends it (UTF-16: a zero unit at an even offset; UTF-8: a zero byte).
qsizetype TextLength(QByteArrayView bytes, bool utf16, bool& terminated)
{
    terminated = true;
    if (utf16) {
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            if (bytes[i] == 0 && bytes[i + 1] == 0)
                return i;
    } else if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0) {
        return zero;
    }
    terminated = false;
    return bytes.size();
}

QString Decoded(QByteArrayView bytes, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t((quint8(bytes[i]) << 8) | quint8(bytes[i + 1])));
    return text;
}

// A text as UTF-16 little-endian with its mark, then the terminator.
void AppendUtf16(QByteArray& out, const QString& text, bool terminate)
{
    out += "\xFF\xFE";
    for (QChar c : text) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
    if (terminate)
        out += QByteArray(2, '\0');
}

class Reencoder {
public:
    Reencoder(QByteArrayView data, bool utf16) : m_rest(data), m_utf16(utf16) {}

    QByteArray run(const char* layout)
    {
        for (const char* part = layout; *part && !m_rest.isEmpty(); ++part)
            step(*part);
        return m_out;
    }

private:
    void step(char part)
    {
        switch (part) {
        case 'E': text(true); break;
        case 'L': latin1(); break;
        case 'T':
            while (!m_rest.isEmpty())
                text(false);
            break;
        case 'S':
            while (!m_rest.isEmpty()) {
                text(true);
                copy(std::min<qsizetype>(4, m_rest.size()));
            }
            break;
        case 'B': copy(m_rest.size()); break;
        default: copy(std::min<qsizetype>(part - '0', m_rest.size())); break;
        }
    }
    // One text; `alwaysEnd` ends it even where the old frame did not.
    void text(bool alwaysEnd)
    {
        bool terminated = false;
        const qsizetype length = TextLength(m_rest, m_utf16, terminated);
        AppendUtf16(m_out, Decoded(m_rest.first(length), m_utf16), terminated || alwaysEnd);
        const qsizetype used = length + (terminated ? (m_utf16 ? 2 : 1) : 0);
        m_rest = m_rest.sliced(std::min(used, m_rest.size()));
    }
    void latin1()
    {
        const qsizetype zero = m_rest.indexOf('\0');
        copy(zero < 0 ? m_rest.size() : zero + 1);
    }
    void copy(qsizetype count)
    {
        m_out += m_rest.first(count);
        m_rest = m_rest.sliced(count);
    }

    QByteArrayView m_rest;
    bool m_utf16;
    QByteArray m_out = QByteArray(1, '\x01');
};

} // namespace

QByteArray DataInVersion23Encoding(QByteArrayView id, const QByteArray& data)
{
    // The encoding first: most frames are in one version 2.3 has, and the
    // layout is looked up by comparing ids.
    if (data.isEmpty() || (data[0] != 2 && data[0] != 3))
        return data;
    const char* layout = LayoutOf(id);
    if (!layout)
        return data;
    return Reencoder(QByteArrayView(data).sliced(1), data[0] == 2).run(layout);
}
