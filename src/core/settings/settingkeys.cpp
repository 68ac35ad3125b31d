#include "core/settings/settingkeys.h"

namespace Settings::System {

QString columnKeyName(int columnNumber)
{
    return QStringLiteral("column(%1)").arg(columnNumber);
}

} // namespace Settings::System
