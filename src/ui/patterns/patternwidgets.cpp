/*
 * Small helpers for the pattern dialogs: a banner widget that paints a bold title and a subtitle
 * over a horizontal gradient, the cell text of a file list column key, a label colour setter, the
 * default file list columns, and a window style for fixed-size modal dialogs.
 */
#include "ui/patterns/patternwidgets.h"

#include "ui/patterns/patterndialogcontext.h"

#include "core/tags/clsid3.h"
#include "core/tags/tagfields.h"
#include "ui/common/fieldtexts.h"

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
    // Three text lines plus 8 px; a font 16 px high gives a banner 56 px tall.
    return {200, fontMetrics().height() * 3 + 8};
}

void PatternBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The gradient runs left to right, from the Base colour to the Highlight colour lightened to
    // 150%.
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
    // The title sits 4 px from the top and 12 px in; the subtitle sits one line lower and is
    // indented 24 px.
    painter.drawText(QRect(12, 4, width() - 24, line + 2), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    painter.setFont(font());
    painter.drawText(QRect(24, 6 + line, width() - 36, line + 2), Qt::AlignLeft | Qt::AlignVCenter,
                     m_subtitle);
}

QString FileListCellText(const clsID3& tag, const QString& columnKey)
{
    const QString& path = tag.Filename();
    // The last '/' splits the name from its folder. For "/a/b.mp3" the name is "b.mp3" and the
    // path "/a/"; with no slash, slash is -1, so the name is the whole string and the path is
    // empty.
    const qsizetype slash = path.lastIndexOf(u'/');
    if (columnKey == u"COL_FILENAME")
        return path.mid(slash + 1);
    if (columnKey == u"COL_PATH")
        return slash < 0 ? QString() : path.left(slash + 1);
    // Any other key is matched against the listed field table, and the row's member pointer reads
    // that field; an unknown key gives an empty string.
    for (const TagFieldRow* row : kListedFields)
        if (columnKey == row->window.columnKey)
            return tag.*row->member;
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
    QList<PreviewColumn> result;
    // Positions follow the append order: file name at 0, the listed fields after it, and the path
    // last.
    result.append({QStringLiteral("COL_FILENAME"), ColumnCaptionText(kFileNameColumnCaption), 160, 0});
    for (const TagFieldRow* row : kListedFields)
        result.append({row->window.columnKey.toString(), ColumnCaptionText(row->window.columnCaption), 90,
                       int(result.size())});
    result.append({QStringLiteral("COL_PATH"), ColumnCaptionText(kPathColumnCaption), 200, int(result.size())});
    return result;
}

void SetFixedDialogStyle(QDialog& dialog)
{
    // Leaves out the minimise and maximise hints, so only the title, system menu and close box
    // remain.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setModal(true);
}
