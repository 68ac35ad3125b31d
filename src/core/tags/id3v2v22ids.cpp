/*
 * Converts version 2.2 frames to version 2.3. Three-letter ids map to four-letter ones through a
 * fixed table. PIC and LNK frames, whose data holds a 2.2 form itself, get that data rebuilt, and
 * LinkFromLnk looks up its linked id in the same table.
 */
#include "core/tags/id3v2v22ids.h"

namespace {

struct IdPair {
    QByteArrayView v22;
    QByteArrayView v23;
};

// Searched from the top by Id3v23IdOf, so the first pair whose v22 matches wins.
const IdPair kIds[] = {
    {"BUF", "RBUF"}, {"CNT", "PCNT"}, {"COM", "COMM"}, {"CRA", "AENC"}, {"ETC", "ETCO"},
    {"EQU", "EQUA"}, {"GEO", "GEOB"}, {"IPL", "IPLS"}, {"LNK", "LINK"}, {"MCI", "MCDI"},
    {"MLL", "MLLT"}, {"PIC", "APIC"}, {"POP", "POPM"}, {"REV", "RVRB"}, {"RVA", "RVAD"},
    {"SLT", "SYLT"}, {"STC", "SYTC"}, {"TAL", "TALB"}, {"TBP", "TBPM"}, {"TCM", "TCOM"},
    {"TCO", "TCON"}, {"TCR", "TCOP"}, {"TDA", "TDAT"}, {"TDY", "TDLY"}, {"TEN", "TENC"},
    {"TFT", "TFLT"}, {"TIM", "TIME"}, {"TKE", "TKEY"}, {"TLA", "TLAN"}, {"TLE", "TLEN"},
    {"TMT", "TMED"}, {"TOA", "TOPE"}, {"TOF", "TOFN"}, {"TOL", "TOLY"}, {"TOR", "TORY"},
    {"TOT", "TOAL"}, {"TP1", "TPE1"}, {"TP2", "TPE2"}, {"TP3", "TPE3"}, {"TP4", "TPE4"},
    {"TPA", "TPOS"}, {"TPB", "TPUB"}, {"TRC", "TSRC"}, {"TRD", "TRDA"}, {"TRK", "TRCK"},
    {"TSI", "TSIZ"}, {"TSS", "TSSE"}, {"TT1", "TIT1"}, {"TT2", "TIT2"}, {"TT3", "TIT3"},
    {"TXT", "TEXT"}, {"TXX", "TXXX"}, {"TYE", "TYER"}, {"UFI", "UFID"}, {"ULT", "USLT"},
    {"WAF", "WOAF"}, {"WAR", "WOAR"}, {"WAS", "WOAS"}, {"WCM", "WCOM"}, {"WCP", "WCOP"},
    {"WPB", "WPUB"}, {"WXX", "WXXX"},
    // iTunes' compilation flag and sort orders.
    {"TCP", "TCMP"}, {"TS2", "TSO2"}, {"TSA", "TSOA"}, {"TSC", "TSOC"}, {"TSP", "TSOP"},
    {"TST", "TSOT"},
};

} // namespace

QByteArray Id3v23IdOf(QByteArrayView id22)
{
    // Any id that is not exactly three bytes is rejected before the search.
    if (id22.size() != 3)
        return {};
    for (const IdPair& pair : kIds)
        if (pair.v22 == id22)
            return pair.v23.toByteArray();
    return {};
}

QByteArray ApicFromPic(QByteArrayView picData)
{
    if (picData.size() < 4)
        return {};
    // Bytes 1 to 3 hold the image format. Trailing zeros and blanks are cut, so "JP " becomes "JP"
    // and gives "image/jp".
    QByteArray format = picData.sliced(1, 3).toByteArray();
    while (!format.isEmpty() && (format.endsWith('\0') || format.endsWith(' ')))
        format.chop(1);
    const QByteArray upper = format.toUpper();
    QByteArray mime;
    if (upper == "PNG")
        mime = "image/png";
    else if (upper == "JPG")
        mime = "image/jpeg";
    else if (format == "-->")
        mime = "-->";  // a link to the picture, the same marker in both versions
    else
        mime = "image/" + format.toLower();
    QByteArray data;
    // Byte 0, the text encoding, is kept. The MIME type and its terminator replace the three
    // format bytes, and the picture type, description and picture follow unchanged.
    data.reserve(picData.size() + mime.size() - 1);
    data += picData[0];
    data += mime;
    data += '\0';
    data += picData.sliced(4);
    return data;
}

QByteArray LinkFromLnk(QByteArrayView lnkData)
{
    if (lnkData.size() < 3)
        return {};
    // The first three bytes name the linked frame, and the rest is appended as it is.
    const QByteArray linked = Id3v23IdOf(lnkData.first(3));
    if (linked.isEmpty())
        return {};
    return linked + lnkData.sliced(3).toByteArray();
}
