// A picture's header read from arbitrary bytes: never a read past the end.
#include "core/tags/picturefacts.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PictureFactsOf(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
