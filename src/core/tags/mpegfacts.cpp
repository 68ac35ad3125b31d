#include "core/tags/mpegfacts.h"

// Placeholder until the frame search lands.
bool ReadMpegFactsOf(const QString&, MpegFacts& facts)
{
    facts = MpegFacts();
    return false;
}
