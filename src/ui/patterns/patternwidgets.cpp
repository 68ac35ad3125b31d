#include "ui/patterns/patternwidgets.h"

#include "ui/patterns/patterndialogcontext.h"

#include "core/tags/clsid3.h"

#include <QDialog>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

PatternBanner::PatternBanner(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent), m_title(title), m_subtitle(subtitle)
{
    setObjectName(QStringLiteral("pctHeader"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize PatternBanner::sizeHint() const
{
    return {200, fontMetrics().height() * 3 + 8};
}

void PatternBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0, palette().color(QPalette::Base));
    gradient.setColorAt(1, palette().color(QPalette::Highlight).lighter(150));
    painter.fillRect(rect(), gradient);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());

    painter.setPen(palette().color(QPalette::Text));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const int line = fontMetrics().height();
    painter.drawText(QRect(12, 4, width() - 24, line + 2), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    painter.setFont(font());
    painter.drawText(QRect(24, 6 + line, width() - 36, line + 2), Qt::AlignLeft | Qt::AlignVCenter,
                     m_subtitle);
}

QString FileListCellText(const clsID3& tag, const QString& columnKey)
{
    const QString& path = tag.Filename();
    const qsizetype slash = path.lastIndexOf(u'/');
    if (columnKey == u"COL_FILENAME")
        return path.mid(slash + 1);
    if (columnKey == u"COL_PATH")
        return slash < 0 ? QString() : path.left(slash + 1);
    if (columnKey == u"COL_ARTIST")
        return tag.Artist;
    if (columnKey == u"COL_TITLE")
        return tag.Title;
    if (columnKey == u"COL_ALBUM")
        return tag.Album;
    if (columnKey == u"COL_DATE")
        return tag.Year;
    if (columnKey == u"COL_TRACKNUMBER")
        return tag.TrackNumber;
    if (columnKey == u"COL_COMMENT")
        return tag.Comments;
    if (columnKey == u"COL_GENRE")
        return tag.Genre;
    return {};
}

void SetLabelColour(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    palette.setColor(label.foregroundRole(), colour);
    label.setPalette(palette);
}

QList<PreviewColumn> DefaultFileListColumns()
{
    const std::array<std::pair<const char16_t*, const char16_t*>, 9> columns{{
        {u"COL_FILENAME", u"File name"}, {u"COL_ARTIST", u"Artist"}, {u"COL_TITLE", u"Title"},
        {u"COL_ALBUM", u"Album"}, {u"COL_DATE", u"Date"}, {u"COL_TRACKNUMBER", u"Tracknumber"},
        {u"COL_COMMENT", u"Comment"}, {u"COL_GENRE", u"Genre"}, {u"COL_PATH", u"Path"},
    }};
    QList<PreviewColumn> result;
    for (size_t i = 0; i < columns.size(); ++i) {
        const int width = i == 0 ? 160 : (i == 8 ? 200 : 90);
        result.append({QString::fromUtf16(columns[i].first), QString::fromUtf16(columns[i].second),
                       width, int(i)});
    }
    return result;
}

void SetFixedDialogStyle(QDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setModal(true);
}
