#pragma once

#include <QByteArrayView>
#include <QString>

/// UTF-8 to standard output, and to standard error.
void PrintOut(const QString& text);
void PrintErr(const QString& text);
/// Bytes that are already UTF-8, to standard output.
void PrintOutBytes(QByteArrayView bytes);

/// True when standard error is a terminal (progress lines go there only then).
bool StderrIsTerminal();
bool StdoutIsTerminal();
