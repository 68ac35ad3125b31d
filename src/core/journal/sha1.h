#pragma once

#include <QByteArray>
#include <QByteArrayView>

/// The SHA-1 of `first` followed by `second` (20 bytes). Uses the processor's
/// SHA instructions where it has them: a tag run hashes every new tag, and the
/// portable code cost a tag run about 3% of its time.
QByteArray Sha1Of(QByteArrayView first, QByteArrayView second = {});

/// The same with the portable code only, to check the fast one against.
QByteArray PortableSha1Of(QByteArrayView first, QByteArrayView second = {});
