#pragma once

#include <QString>

#include <ostream>

/// Shows a QString as UTF-8 in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

/// Shows a QByteArray as text with escaped non-printable bytes.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"';
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            *out << c;
        } else {
            static const char hex[] = "0123456789ABCDEF";
            *out << "\\x" << hex[byte >> 4] << hex[byte & 15];
        }
    }
    *out << '"';
}

/// The bytes of a literal, embedded zero bytes included.
template <size_t N>
QByteArray Bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}
