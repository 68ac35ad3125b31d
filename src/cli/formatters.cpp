#include "cli/formatters.h"

#include "core/tags/mpeginfotext.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

QString jsonLine(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
}

// Tag texts may hold line breaks; a text line stays one line.
QString oneLine(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 32)
            c = u' ';
    return text;
}

} // namespace

QString TagsJsonLine(const clsID3& tags)
{
    return jsonLine(QJsonObject{
        {QStringLiteral("path"), tags.Filename()},
        {QStringLiteral("artist"), tags.Artist},
        {QStringLiteral("title"), tags.Title},
        {QStringLiteral("album"), tags.Album},
        {QStringLiteral("year"), tags.Year},
        {QStringLiteral("track_number"), tags.TrackNumber},
        {QStringLiteral("comments"), tags.Comments},
        {QStringLiteral("genre"), tags.Genre},
        {QStringLiteral("composer"), tags.Composer},
        {QStringLiteral("original_artist"), tags.OriginalArtist},
        {QStringLiteral("copyright"), tags.Copyright},
        {QStringLiteral("encoded_by"), tags.EncodedBy},
    });
}

QString TagsTextLine(const clsID3& tags)
{
    const std::pair<const char16_t*, const QString*> fields[] = {
        {u"artist", &tags.Artist},  {u"title", &tags.Title},         {u"album", &tags.Album},
        {u"date", &tags.Year},      {u"track", &tags.TrackNumber},   {u"comment", &tags.Comments},
        {u"genre", &tags.Genre},
    };
    QString line = oneLine(tags.Filename());
    for (const auto& [caption, value] : fields)
        if (!value->isEmpty())
            line += QStringLiteral(" | ") + QString::fromUtf16(caption) + QStringLiteral(": ") + oneLine(*value);
    return line + u'\n';
}

QString InfoJsonLine(const clsID3& tags, qint64 fileSize)
{
    const MpegFacts& facts = tags.mpegFacts();
    return jsonLine(QJsonObject{
        {QStringLiteral("path"), tags.Filename()},
        {QStringLiteral("frame_found"), facts.frameFound},
        {QStringLiteral("mpeg_version"), facts.MPEGVersion},
        {QStringLiteral("mpeg_layer"), facts.MPEGLayer},
        {QStringLiteral("channel_mode"), facts.ChannelMode},
        {QStringLiteral("frequency"), facts.Frequency},
        {QStringLiteral("bitrate"), facts.Bitrate},
        {QStringLiteral("encoding"), tags.Encoding()},
        {QStringLiteral("length"), std::isfinite(facts.Length) ? facts.Length : 0.0},
        {QStringLiteral("id3v1_version"), facts.ID3v1Version},
        {QStringLiteral("id3v2_version"), facts.ID3v2Version},
        {QStringLiteral("file_size"), fileSize},
    });
}

QString InfoTextBlock(const clsID3& tags, qint64 fileSize)
{
    const MpegInfoTexts texts = MpegInfoTextsOf(tags.mpegFacts(), fileSize, QLocale());
    const std::pair<const char16_t*, QString> rows[] = {
        {u"File Size:", texts.fileSize},
        {u"Length:", texts.length},
        {u"Version:", texts.version},
        {u"BitRate:", texts.bitRate},
        {u"SampleRate:", texts.sampleRate},
        {u"Channel Mode:", texts.channelMode},
        {u"ID3v1:", texts.id3v1},
        {u"ID3v2:", texts.id3v2},
    };
    QString block = oneLine(tags.Filename()) + u'\n';
    for (const auto& [caption, text] : rows)
        block += QString::fromUtf16(caption) + u' ' + text + u'\n';
    return block;
}
