// A picture's header read from arbitrary bytes, and the same bytes taken as
// the data of an attached picture frame: never a read past the end; a frame
// that parses, made again in either version, reads back with its MIME type,
// picture type, bytes and description (but for byte order marks at the
// description's start, which a reader takes for marks and drops).
#include "core/tags/coverart.h"
#include "core/tags/picturefacts.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QStringView WithoutMarks(QStringView text)
{
    while (text.startsWith(QChar(0xFEFF)))
        text = text.sliced(1);
    return text;
}

} // namespace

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
        for (const int major : {3, 4}) {
            const std::optional<AttachedPicture> again = ParseApicData(ApicData(*parsed, major));
            if (!again || again->mime != parsed->mime || again->type != parsed->type || again->bytes != parsed->bytes
                || WithoutMarks(again->description) != WithoutMarks(parsed->description))
                std::abort();
        }
    }
    return 0;
}
