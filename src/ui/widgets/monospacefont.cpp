#include "ui/widgets/monospacefont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

bool ResolvesFixedPitch(const QFont& font)
{
    return QFontInfo(font).fixedPitch();
}

} // namespace

QFont MonospaceFont(int pointSize)
{
    QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    system.setPointSize(pointSize);
    if (ResolvesFixedPitch(system))
        return system;

    QFont alias(QStringLiteral("monospace"), pointSize);
    alias.setStyleHint(QFont::Monospace);
    if (ResolvesFixedPitch(alias))
        return alias;

    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family))
            continue;
        QFont installed(family, pointSize);
        if (ResolvesFixedPitch(installed))
            return installed;
    }
    return system;
}
