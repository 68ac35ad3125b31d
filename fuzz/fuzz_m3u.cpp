// Playlist text of any bytes: entries must come out absolute and clean.
#include "core/filelist/m3ureader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList entries = M3UEntries(text, QStringLiteral("/music/lists/"));
    for (const QString& entry : entries)
        if (!entry.startsWith(u'/'))
            __builtin_trap();
    return 0;
}
