#pragma once

#include <QByteArray>

#include <cstddef>

/// The bytes of a literal, embedded zero bytes included.
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}
