#pragma once

#include "core/tags/id3v2framestore.h"

/// A carried frame as it goes into a tag of version `major` (3 or 4); an
/// empty id leaves it out. Same version: as it was, except that texts in an
/// encoding version 2.3 lacks are written again (`DataInVersion23Encoding`).
/// Version 4: "TORY" becomes "TDOR" and "IPLS" "TIPL". Version 3: a "TDOR"
/// of a 2.4 tag becomes a "TORY" of its year only ("1999-02" gives "1999");
/// frames 2.3 does not define ("TMOO", ...) stay, as readers skip frames
/// they do not know. A sealed frame keeps its bytes and flags, translated
/// between the 2.3 and 2.4 layouts (`SealedFrameFor`). A readable frame is
/// written without flags: its grouping, data-length and unsynchronisation
/// bytes are gone from its data. A chapter frame ("CHAP", "CTOC") holds
/// frames of its own: going to version 3, or from 2.3 to 2.4, each of them is
/// carried this way too (its text re-encoded, its size and flags in the new
/// layout); the chapter's own fields stay.
StoredFrame CarriedFrameFor(const StoredFrame& frame, int major);

/// A sealed (compressed or encrypted) frame in the flag layout of version
/// `major`: the status flags (tag and file alter preservation, read only)
/// and format flags move to their places in that version; the bytes added
/// after the frame header are reordered (2.3: decompressed size, encryption
/// method, group; 2.4: group, encryption method, data length as a syncsafe
/// number) and 2.4 unsynchronisation is removed for 2.3. The decompressed
/// size and the 2.4 data length indicator are the same number. Empty id when
/// the frame cannot be translated: its added bytes are missing, or a 2.4
/// compressed frame lacks the data length 2.3 needs.
StoredFrame SealedFrameFor(const StoredFrame& frame, int major);

/// The date frames of an unchanged year for a tag of version `major`:
/// `frames` are the old tag's "TYER", "TDAT", "TIME" and "TDRC" frames in
/// their order. Same version: each as it was (`CarriedFrameFor`). From 2.3
/// to 2.4 a "TYER" with "TDAT" (DDMM) and "TIME" (HHMM) become one "TDRC"
/// ("2004-06-12T10:30"); from 2.4 to 2.3 a "TDRC" becomes "TYER" and, as far
/// as it goes, "TDAT" and "TIME". The frame the reader takes the year from
/// (the last "TYER" or "TDRC") leads the conversion.
FrameStore DateFramesFor(const FrameStore& frames, int major);
