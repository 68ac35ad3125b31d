#include "core/tags/id3v2framestore.h"

// Placeholder until the ID3v2 reader lands.
FrameStore CollectID3v2Frames(QByteArrayView) { return {}; }
