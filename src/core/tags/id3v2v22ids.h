#pragma once

#include <QByteArray>
#include <QByteArrayView>

/// The version 2.3 id of a version 2.2 frame id by the published
/// correspondence between the two versions (with the common iTunes sort and
/// compilation frames); empty for an id without a counterpart ("CRM",
/// unknown ids).
QByteArray Id3v23IdOf(QByteArrayView id22);

/// The data of a version 2.3 "APIC" frame made from that of a version 2.2
/// "PIC" frame: the 3-letter image format becomes a MIME type ("PNG"
/// "image/png", "JPG" "image/jpeg", others "image/" and the format in lower
/// case). Empty when the data is too short to hold a format.
QByteArray ApicFromPic(QByteArrayView picData);

/// The data of a version 2.3 "LINK" frame made from that of a version 2.2
/// "LNK" frame (its 3-letter linked id converted); empty when the linked id
/// has no counterpart.
QByteArray LinkFromLnk(QByteArrayView lnkData);
