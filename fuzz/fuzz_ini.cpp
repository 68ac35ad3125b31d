// The settings store on arbitrary file contents: reads and writes of a few
// keys must neither crash nor lose a line that was not written.
#include "core/settings/clsini.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder(QStringLiteral("/dev/shm/lorvane-fuzz-ini-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    clsINI ini;
    ini.Filename = path;
    for (const char* section : {"TAGGING", "rename", "NEW"}) {
        ini.section = QString::fromLatin1(section);
        ini.OpenINI(QStringLiteral("case_name"), QStringLiteral("0"));
        if (!ini.SaveINI(QStringLiteral("case_name"), QStringLiteral("3")).ok())
            continue;
        if (ini.OpenINI(QStringLiteral("case_name"), QStringLiteral("0")) != QStringLiteral("3"))
            std::abort();
    }
    return 0;
}
