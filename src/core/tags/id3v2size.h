#pragma once

#include <QByteArrayView>

/// A 4-byte size of an ID3v2 header or frame. Syncsafe (7 bits a byte, most
/// significant first) when wanted and no byte has its top bit set; otherwise
/// plain big-endian, which tolerates writers that ignored the syncsafe rule.
quint32 BytesToSize(const unsigned char* bytes, bool syncsafe);

/// The syncsafe form of a size below 2^28.
void SizeToSyncsafe(quint32 size, unsigned char* out);

/// The length of the ID3v2 tag whose header starts `header` (at least its
/// first 10 bytes): 0 when they do not begin with "ID3", otherwise the size
/// field + 10, or + 20 when the major version is above 3 and the footer flag
/// is set.
qint64 TagExtent(QByteArrayView header);
