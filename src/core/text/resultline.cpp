#include "core/text/resultline.h"

QString ResultLine(const QString& path, bool success, const QString& message)
{
    return path + QStringLiteral(" - ") + (success ? QStringLiteral("[OK] ") : QStringLiteral("[ERROR] ")) + message;
}
