#pragma once

#include <QByteArrayView>

/// The standard CRC-32 (the one of zip and PNG) of `data`. Uses the
/// processor's carry-less multiplication where it has it: every journal
/// record is checked by it, a kilobyte per file of a run.
quint32 Crc32(QByteArrayView data);

/// The same with the portable code only, to check the fast one against.
quint32 PortableCrc32(QByteArrayView data);
