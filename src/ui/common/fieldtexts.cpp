#include "ui/common/fieldtexts.h"

#include <QCoreApplication>

namespace {

constexpr const char* kColumnContext = "FileListColumns";
constexpr const char* kPanelContext = "TagPanel";
constexpr const char* kPreviewContext = "PatternPreview";
constexpr const char* kLegendContext = "PatternLegend";

// The translation tools find the texts here; a test keeps each list equal to
// the texts of its table, so a caption added to the core without its entry
// here fails it.
constexpr const char* kColumnCaptions[] = {
    QT_TRANSLATE_NOOP("FileListColumns", "File name"),
    QT_TRANSLATE_NOOP("FileListColumns", "Artist"),
    QT_TRANSLATE_NOOP("FileListColumns", "Title"),
    QT_TRANSLATE_NOOP("FileListColumns", "Album"),
    QT_TRANSLATE_NOOP("FileListColumns", "Date"),
    QT_TRANSLATE_NOOP("FileListColumns", "Tracknumber"),
    QT_TRANSLATE_NOOP("FileListColumns", "Comment"),
    QT_TRANSLATE_NOOP("FileListColumns", "Genre"),
    QT_TRANSLATE_NOOP("FileListColumns", "Path"),
};

constexpr const char* kPanelCaptions[] = {
    QT_TRANSLATE_NOOP("TagPanel", "&Artist:"),
    QT_TRANSLATE_NOOP("TagPanel", "&Title:"),
    QT_TRANSLATE_NOOP("TagPanel", "A&lbum:"),
    QT_TRANSLATE_NOOP("TagPanel", "&Date:"),
    QT_TRANSLATE_NOOP("TagPanel", "T&rack#:"),
    QT_TRANSLATE_NOOP("TagPanel", "&Comment:"),
    QT_TRANSLATE_NOOP("TagPanel", "Gen&re:"),
};

constexpr const char* kPreviewCaptions[] = {
    QT_TRANSLATE_NOOP("PatternPreview", "Artist:"),
    QT_TRANSLATE_NOOP("PatternPreview", "Title:"),
    QT_TRANSLATE_NOOP("PatternPreview", "Album:"),
    QT_TRANSLATE_NOOP("PatternPreview", "Date:"),
    QT_TRANSLATE_NOOP("PatternPreview", "Track n.:"),
    QT_TRANSLATE_NOOP("PatternPreview", "Comment:"),
    QT_TRANSLATE_NOOP("PatternPreview", "Genre:"),
};

constexpr const char* kLegendTexts[] = {
    QT_TRANSLATE_NOOP("PatternLegend", "Folder separator"),
    QT_TRANSLATE_NOOP("PatternLegend", "Artist"),
    QT_TRANSLATE_NOOP("PatternLegend", "Title"),
    QT_TRANSLATE_NOOP("PatternLegend", "Album"),
    QT_TRANSLATE_NOOP("PatternLegend", "Date"),
    QT_TRANSLATE_NOOP("PatternLegend", "Track Number"),
    QT_TRANSLATE_NOOP("PatternLegend", "Comment"),
    QT_TRANSLATE_NOOP("PatternLegend", "Genre"),
    QT_TRANSLATE_NOOP("PatternLegend", "Ignore"),
    QT_TRANSLATE_NOOP("PatternLegend", "File Name"),
    QT_TRANSLATE_NOOP("PatternLegend", "File Path"),
};

QString Translated(const char* context, QStringView english)
{
    // The translation is keyed by the UTF-8 source text.
    return QCoreApplication::translate(context, english.toUtf8().constData());
}

template <std::size_t N>
QStringList ListOf(const char* const (&texts)[N])
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

} // namespace

QString ColumnCaptionText(QStringView english)
{
    return Translated(kColumnContext, english);
}

QString PanelCaptionText(QStringView english)
{
    return Translated(kPanelContext, english);
}

QString PreviewCaptionText(QStringView english)
{
    return Translated(kPreviewContext, english);
}

QString LegendText(QStringView english)
{
    return Translated(kLegendContext, english);
}

QStringList MarkedColumnCaptions()
{
    return ListOf(kColumnCaptions);
}

QStringList MarkedPanelCaptions()
{
    return ListOf(kPanelCaptions);
}

QStringList MarkedPreviewCaptions()
{
    return ListOf(kPreviewCaptions);
}

QStringList MarkedLegendTexts()
{
    return ListOf(kLegendTexts);
}
