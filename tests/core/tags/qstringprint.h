#pragma once

#include <QString>

#include <ostream>

/// Shows a QString as UTF-8 in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
