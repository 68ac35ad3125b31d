#pragma once

#include <QString>

/// The one-line outcome of a per-file operation:
/// path, " - ", "[OK] " or "[ERROR] ", message.
QString ResultLine(const QString& path, bool success, const QString& message);

inline const QString kTaggedMessage = QStringLiteral("File tagged successfully.");
inline const QString kRenamedMessage = QStringLiteral("File moved/renamed successfully.");
