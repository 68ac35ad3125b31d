#include "ui/info/frmmpeginfo.h"
#include "ui/panels/fittext.h"

#include "core/tags/clsid3.h"
#include "core/tags/mpeginfotext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {

// Sizes in pixels at 96 dots per inch: the window's arrangement in its
// original units divided by 15.
constexpr int kHeaderHeight = 57;
constexpr int kFileNameWidth = 217;
constexpr int kCaptionWidth = 97;
constexpr int kValueWidth = 129;
constexpr int kValueHeight = 17;
constexpr int kGroupGap = 7;
constexpr int kEdge = 8;

/// The banner across the top: a gradient in the palette's highlight colours
/// with the window's subject in it.
class InfoBanner : public QWidget {
public:
    explicit InfoBanner(QWidget* parent) : QWidget(parent)
    {
        // The design's height, or the title's and some room in a larger font.
        setFixedHeight(qMax(kHeaderHeight, QFontMetrics(titleFont()).height() + 24));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(rect().topLeft(), rect().topRight());
        gradient.setColorAt(0, palette().color(QPalette::Highlight));
        gradient.setColorAt(1, palette().color(QPalette::Window));
        painter.fillRect(rect(), gradient);
        painter.setFont(titleFont());
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(rect().adjusted(16, 0, -16, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("frmMPEGInfo", "MPEG Info"));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    }

private:
    QFont titleFont() const
    {
        QFont font = this->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.4);
        return font;
    }
};

/// Sizes a value box to its text in the box's own font, never below the
/// window's design size: a larger font or a longer value widens the box.
void FitValueBox(QLineEdit& box)
{
    const QFontMetrics metrics = box.fontMetrics();
    // The line edit keeps 2 pixels either side of its text.
    const int width = metrics.horizontalAdvance(box.text()) + 2 * 2 + box.textMargins().left()
        + box.textMargins().right();
    box.setFixedSize(qMax(kValueWidth, width), qMax(kValueHeight, metrics.height()));
}

QString FileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

frmMPEGInfo::frmMPEGInfo(clsID3& tag, QWidget* parent, const QLocale& locale)
    : QDialog(parent), m_tag(tag), m_locale(locale)
{
    setObjectName(QStringLiteral("frmMPEGInfo"));
    setWindowTitle(tr("MPEG Info"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    buildWindow();
}

void frmMPEGInfo::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    pctHeader = new InfoBanner(this);
    pctHeader->setObjectName(QStringLiteral("pctHeader"));
    layout->addWidget(pctHeader);

    lblFileName = new QLabel(this);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    QFont nameFont = lblFileName->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 9.0 / 8.25);
    lblFileName->setFont(nameFont);
    // The design's width, or about 30 characters of a larger font; a longer
    // name is cut, and shown whole in the tool tip.
    lblFileName->setFixedWidth(qMax(kFileNameWidth, 30 * QFontMetrics(nameFont).averageCharWidth()));
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(16, 15, kEdge, 12);
    nameRow->addWidget(lblFileName);
    nameRow->addStretch();
    layout->addLayout(nameRow);

    layout->addWidget(buildValueRows());
    layout->addStretch();

    pctButtons = new QWidget(this);
    pctButtons->setObjectName(QStringLiteral("pctButtons"));
    auto* buttons = new QHBoxLayout(pctButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    cmdOK = new QPushButton(tr("&OK"), pctButtons);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    buttons->addWidget(cmdOK);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(kEdge, 12, kEdge, kEdge);
    buttonRow->addWidget(pctButtons);
    layout->addLayout(buttonRow);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* frmMPEGInfo::buildValueRows()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(kEdge, 0, kEdge, 0);
    grid->setHorizontalSpacing(kEdge - 1);
    grid->setVerticalSpacing(0);
    grid->setColumnMinimumWidth(0, kCaptionWidth);

    // Three groups: the file, the stream, the tags.
    txtFileSize = addValueRow(grid, 0, 5, tr("File Size:"), QStringLiteral("txtFileSize"));
    txtLength = addValueRow(grid, 1, 3, tr("Length:"), QStringLiteral("txtLength"));
    grid->setRowMinimumHeight(2, kGroupGap);
    txtMPEGVersion = addValueRow(grid, 3, 4, tr("Version: "), QStringLiteral("txtMPEGVersion"));
    txtBitRate = addValueRow(grid, 4, 0, tr("BitRate:"), QStringLiteral("txtBitRate"));
    txtSampleRate = addValueRow(grid, 5, 1, tr("SampleRate:"), QStringLiteral("txtSampleRate"));
    txtChannelMode = addValueRow(grid, 6, 2, tr("Channel Mode:"), QStringLiteral("txtChannelMode"));
    grid->setRowMinimumHeight(7, kGroupGap);
    txtID3v1 = addValueRow(grid, 8, 6, tr("ID3v1:"), QStringLiteral("txtID3v1"));
    txtID3v2 = addValueRow(grid, 9, 7, tr("ID3v2:"), QStringLiteral("txtID3v2"));
    return box;
}

QLineEdit* frmMPEGInfo::addValueRow(QGridLayout* grid, int row, int titleIndex, const QString& caption,
                                    const QString& name)
{
    auto* title = new QLabel(caption, grid->parentWidget());
    title->setObjectName(QStringLiteral("lblTitles_%1").arg(titleIndex));
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    lblTitles[titleIndex] = title;

    auto* value = new QLineEdit(grid->parentWidget());
    value->setObjectName(name);
    value->setReadOnly(true);
    value->setFrame(false);
    value->setTextMargins(0, 0, 0, 0);
    FitValueBox(*value);
    // The value boxes sit on the window's own background, like labels that
    // can still be selected and copied.
    QPalette palette = value->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    value->setPalette(palette);
    value->setFocusPolicy(Qt::ClickFocus);

    // The caption names the box for screen readers.
    title->setBuddy(value);
    grid->addWidget(title, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

int frmMPEGInfo::showEx()
{
    return exec();
}

void frmMPEGInfo::fillFields()
{
    // Each step stands alone: a file that has gone leaves the stream facts
    // as last read and the size box as it was.
    m_tag.ReadMPEGInfo();

    const QString name = FileNameOf(m_tag.Filename());
    lblFileName->setText(FitTextToWidth(name, lblFileName->width(), QFontMetrics(lblFileName->font())));
    lblFileName->setToolTip(name);

    std::optional<qint64> size;
    const QFileInfo file(m_tag.Filename());
    if (file.isFile())
        size = file.size();

    const MpegInfoTexts texts = MpegInfoTextsOf(m_tag.mpegFacts(), size, m_locale);
    if (size)
        txtFileSize->setText(texts.fileSize);
    txtLength->setText(texts.length);
    txtMPEGVersion->setText(texts.version);
    txtBitRate->setText(texts.bitRate);
    txtSampleRate->setText(texts.sampleRate);
    txtChannelMode->setText(texts.channelMode);
    txtID3v1->setText(texts.id3v1);
    txtID3v2->setText(texts.id3v2);
    for (QLineEdit* box : {txtFileSize, txtLength, txtMPEGVersion, txtBitRate, txtSampleRate, txtChannelMode,
                           txtID3v1, txtID3v2}) {
        FitValueBox(*box);
        box->setCursorPosition(0);
    }
}

void frmMPEGInfo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    fillFields();
    // The activation that follows the showing needs no second read; one
    // that never comes must not swallow a later one.
    m_filledAtShow = true;
    QTimer::singleShot(0, this, [this] { m_filledAtShow = false; });
}

bool frmMPEGInfo::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        // Coming back to the window reads the file again: it may have
        // changed while another window was active.
        if (!m_filledAtShow)
            fillFields();
        m_filledAtShow = false;
    }
    return QDialog::event(e);
}
