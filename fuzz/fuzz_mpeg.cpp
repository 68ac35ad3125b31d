// The MPEG frame search and the Xing/Info/VBRI headers on arbitrary files.
#include "fuzzfile.h"

#include "core/tags/mpegfacts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MpegFacts facts;
    ReadMpegFactsOf(WriteFuzzFile(data, size, "fuzz.mp3"), facts);
    return 0;
}
