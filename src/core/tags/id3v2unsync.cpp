/*
 * Undoes ID3v2 unsynchronisation in place, and checks whether four bytes could begin a frame
 * header.
 */
#include "core/tags/id3v2unsync.h"

#include <cstring>

qsizetype Deunsynchronise(char* bytes, qsizetype count)
{
    // Most tags hold no 0xFF at all: find the first one before moving bytes.
    const void* first = count > 0 ? std::memchr(bytes, 0xFF, size_t(count)) : nullptr;
    if (!first)
        return 0;
    // Bytes before the first 0xFF never move, so copying starts there.
    qsizetype in = static_cast<const char*>(first) - bytes;
    qsizetype out = in;
    while (in < count) {
        const char byte = bytes[in++];
        bytes[out++] = byte;
        // Only the zero right after 0xFF is skipped, so FF 00 00 becomes FF 00.
        if (static_cast<unsigned char>(byte) == 0xFF && in < count && bytes[in] == 0)
            ++in;
    }
    return count - out;
}

bool IsFrameID(const char* bytes)
{
    for (int i = 0; i < 4; ++i) {
        const char c = bytes[i];
        if (!(c == 0 || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}
