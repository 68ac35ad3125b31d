#pragma once

#include <QtGlobal>

/// Removes ID3v2 unsynchronisation in place: every 0x00 that follows a 0xFF
/// is dropped (also at the very end) and the kept bytes move forward.
/// Returns the number of bytes dropped.
qsizetype Deunsynchronise(char* bytes, qsizetype count);

/// True when each of the 4 bytes is 0, "A" to "Z" or "0" to "9": the bytes
/// could start a frame header (or padding).
bool IsFrameID(const char* bytes);
