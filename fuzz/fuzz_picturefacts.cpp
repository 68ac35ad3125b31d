// A picture's header read from arbitrary bytes, and the same bytes taken as
// the data of an attached picture frame: never a read past the end, and a
// frame that parses is made again byte for byte the same way.
#include "core/tags/coverart.h"
#include "core/tags/picturefacts.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    PictureFactsOf(bytes);
    int type = 0;
    QByteArrayView picture;
    PictureOfFrame("PIC", bytes, type, picture);
    if (PictureOfFrame("APIC", bytes, type, picture))
        PictureFactsOf(picture);
    ApicPictureType(bytes);
    if (const std::optional<AttachedPicture> parsed = ParseApicData(bytes)) {
        // What was read is written and read again unchanged.
        if (ParseApicData(ApicData(*parsed, 4)) != parsed)
            std::abort();
    }
    return 0;
}
