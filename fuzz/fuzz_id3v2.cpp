// The tag reader (ID3v1, every ID3v2 version, SEEK chains, appended tags) and
// the collecting pass that carries frames over, on arbitrary file contents.
#include "fuzzfile.h"

#include "core/tags/clsid3.h"
#include "core/tags/id3v2framestore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    clsID3 tag;
    tag.setFilename(WriteFuzzFile(data, size, "fuzz.mp3"));
    const FrameStore frames = CollectID3v2Frames(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const StoredFrame& frame : frames)
        if (frame.id.size() != 4 || frame.data.isEmpty())
            __builtin_trap();
    return 0;
}
