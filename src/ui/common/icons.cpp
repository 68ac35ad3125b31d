#include "ui/common/icons.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace {

// One look for every drawn icon: rounded strokes on a 24 x 24 grid in a dark
// slate ink, white paper inside shapes and a single blue accent.
struct Ink {
    QColor ink{0x34, 0x49, 0x5e};
    QColor accent{0x2e, 0x86, 0xde};
    QColor paper{Qt::white};
    QColor alert{0xd6, 0x3a, 0x3a};
    qreal width = 2.0;
};

Ink inkFor(QIcon::Mode mode, int pixels)
{
    Ink ink;
    // Small icons get a slightly heavier line so that it never falls below
    // one and a half device pixels.
    ink.width = qMax(2.0, 1.5 * 24.0 / qMax(pixels, 1));
    if (mode == QIcon::Disabled) {
        ink.ink = ink.accent = ink.alert = QColor(0xa0, 0xa4, 0xa8);
        ink.paper = QColor(0xf2, 0xf2, 0xf2);
    }
    return ink;
}

QPen strokeOf(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void outline(QPainter& p, const Ink& k, const QPainterPath& path, const QBrush& fill)
{
    p.setPen(strokeOf(k.ink, k.width));
    p.setBrush(fill);
    p.drawPath(path);
}

void line(QPainter& p, const QColor& colour, qreal width, QPointF from, QPointF to)
{
    p.setPen(strokeOf(colour, width));
    p.drawLine(from, to);
}

void dot(QPainter& p, const QColor& colour, QPointF centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

// A filled accent disc with a white plus or minus: "add" and "remove".
void badge(QPainter& p, const Ink& k, QPointF c, qreal r, bool plus)
{
    p.setPen(strokeOf(k.paper, k.width * 0.75));
    p.setBrush(k.accent);
    p.drawEllipse(c, r, r);
    const qreal arm = r * 0.5;
    const qreal w = qMax(k.width, r * 0.3);
    line(p, k.paper, w, {c.x() - arm, c.y()}, {c.x() + arm, c.y()});
    if (plus)
        line(p, k.paper, w, {c.x(), c.y() - arm}, {c.x(), c.y() + arm});
}

void page(QPainter& p, const Ink& k)
{
    QPainterPath sheet;
    sheet.moveTo(5, 3);
    sheet.lineTo(14, 3);
    sheet.lineTo(19, 8);
    sheet.lineTo(19, 21);
    sheet.lineTo(5, 21);
    sheet.closeSubpath();
    outline(p, k, sheet, k.paper);
    QPainterPath fold;
    fold.moveTo(14, 3);
    fold.lineTo(14, 8);
    fold.lineTo(19, 8);
    outline(p, k, fold, Qt::NoBrush);
}

void folder(QPainter& p, const Ink& k)
{
    QPainterPath body;
    body.moveTo(2.5, 5);
    body.lineTo(9, 5);
    body.lineTo(11, 7.5);
    body.lineTo(21.5, 7.5);
    body.lineTo(21.5, 19.5);
    body.lineTo(2.5, 19.5);
    body.closeSubpath();
    outline(p, k, body, k.paper);
    line(p, k.ink, k.width, {2.5, 10.5}, {11, 10.5});
}

void pencil(QPainter& p, const Ink& k)
{
    QPainterPath body;
    body.moveTo(4, 20);
    body.lineTo(5, 15.5);
    body.lineTo(15.5, 5);
    body.lineTo(19, 8.5);
    body.lineTo(8.5, 19);
    body.closeSubpath();
    outline(p, k, body, k.paper);
    QPainterPath tip;
    tip.moveTo(4, 20);
    tip.lineTo(5, 15.5);
    tip.lineTo(8.5, 19);
    tip.closeSubpath();
    outline(p, k, tip, k.accent);
    line(p, k.ink, k.width, {13, 7.5}, {16.5, 11});
}

void arrow(QPainter& p, const Ink& k, bool up)
{
    const qreal tipY = up ? 4.5 : 19.5;
    const qreal tailY = up ? 19.5 : 4.5;
    const qreal barbY = up ? 11 : 13;
    line(p, k.ink, k.width, {12, tipY}, {12, tailY});
    QPainterPath head;
    head.moveTo(5.5, barbY);
    head.lineTo(12, tipY);
    head.lineTo(18.5, barbY);
    p.setPen(strokeOf(k.accent, k.width * 1.25));
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
}

void gear(QPainter& p, const Ink& k)
{
    p.save();
    p.translate(12, 12);
    for (int tooth = 0; tooth < 8; ++tooth) {
        p.setPen(QPen(k.ink, 3.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, 6), QPointF(0, 9.8));
        p.rotate(45);
    }
    p.restore();
    p.setPen(strokeOf(k.ink, k.width));
    p.setBrush(k.paper);
    p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
    dot(p, k.accent, {12, 12}, 2.8);
}

void listRows(QPainter& p, const Ink& k, int rows)
{
    for (int row = 0; row < rows; ++row) {
        const qreal y = 6 + row * 6;
        dot(p, k.accent, {5, y}, 1.9);
        line(p, k.ink, k.width, {9.5, y}, {20, y});
    }
}

void drawOpenFile(QPainter& p, const Ink& k)
{
    page(p, k);
    line(p, k.accent, k.width, {8.5, 12.5}, {15.5, 12.5});
    line(p, k.accent, k.width, {8.5, 16.5}, {13.5, 16.5});
}

void drawOpenFolder(QPainter& p, const Ink& k)
{
    QPainterPath back;
    back.moveTo(2.5, 19.5);
    back.lineTo(2.5, 5);
    back.lineTo(9, 5);
    back.lineTo(11, 7.5);
    back.lineTo(18.5, 7.5);
    back.lineTo(18.5, 10.5);
    outline(p, k, back, Qt::NoBrush);
    QPainterPath front;
    front.moveTo(2.5, 19.5);
    front.lineTo(6, 10.5);
    front.lineTo(22, 10.5);
    front.lineTo(18.5, 19.5);
    front.closeSubpath();
    outline(p, k, front, k.accent);
}

void drawExit(QPainter& p, const Ink& k)
{
    QPainterPath door;
    door.moveTo(13, 4);
    door.lineTo(4.5, 4);
    door.lineTo(4.5, 20);
    door.lineTo(13, 20);
    outline(p, k, door, Qt::NoBrush);
    line(p, k.accent, k.width, {9.5, 12}, {20.5, 12});
    QPainterPath head;
    head.moveTo(16.5, 8);
    head.lineTo(20.5, 12);
    head.lineTo(16.5, 16);
    p.setPen(strokeOf(k.accent, k.width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
}

void drawAbout(QPainter& p, const Ink& k)
{
    p.setPen(strokeOf(k.ink, k.width));
    p.setBrush(k.paper);
    p.drawEllipse(QPointF(12, 12), 9, 9);
    dot(p, k.accent, {12, 7.6}, 1.6);
    line(p, k.accent, k.width * 1.25, {12, 11}, {12, 17});
}

void drawError(QPainter& p, const Ink& k)
{
    p.setPen(Qt::NoPen);
    p.setBrush(k.alert);
    p.drawEllipse(QPointF(12, 12), 10, 10);
    const qreal w = qMax(k.width, 2.6);
    line(p, k.paper, w, {8, 8}, {16, 16});
    line(p, k.paper, w, {16, 8}, {8, 16});
}

void drawGeneral(QPainter& p, const Ink& k)
{
    const std::array<qreal, 3> knobs{9, 16, 7};
    for (int row = 0; row < 3; ++row) {
        const qreal y = 6 + row * 6;
        line(p, k.ink, k.width, {3.5, y}, {20.5, y});
        p.setPen(strokeOf(k.ink, k.width));
        p.setBrush(k.accent);
        p.drawEllipse(QPointF(knobs[size_t(row)], y), 2.4, 2.4);
    }
}

void drawTagging(QPainter& p, const Ink& k)
{
    QPainterPath tag;
    tag.moveTo(3, 11.5);
    tag.lineTo(3, 3.5);
    tag.lineTo(11, 3.5);
    tag.lineTo(20.5, 13);
    tag.lineTo(12.5, 21);
    tag.closeSubpath();
    outline(p, k, tag, k.paper);
    dot(p, k.accent, {7.5, 8}, 1.9);
    line(p, k.accent, k.width, {11, 14}, {14.5, 10.5});
}

void drawRenaming(QPainter& p, const Ink& k)
{
    QPainterPath field;
    field.addRoundedRect(QRectF(2.5, 7, 19, 10), 2, 2);
    outline(p, k, field, k.paper);
    line(p, k.ink, k.width, {6, 12}, {8.5, 12});
    line(p, k.ink, k.width, {10.5, 12}, {12, 12});
    line(p, k.accent, k.width, {16, 4.5}, {16, 19.5});
    line(p, k.accent, k.width, {14, 4.5}, {18, 4.5});
    line(p, k.accent, k.width, {14, 19.5}, {18, 19.5});
}

void drawDialogs(QPainter& p, const Ink& k)
{
    QPainterPath window;
    window.addRoundedRect(QRectF(3, 4, 18, 16), 2, 2);
    outline(p, k, window, k.paper);
    line(p, k.ink, k.width, {3, 8.5}, {21, 8.5});
    line(p, k.ink, k.width, {6.5, 12.5}, {13, 12.5});
    p.setPen(Qt::NoPen);
    p.setBrush(k.accent);
    p.drawRoundedRect(QRectF(12.5, 15, 6, 2.8), 1, 1);
}

void drawPatternEditor(QPainter& p, const Ink& k)
{
    listRows(p, k, 2);
    p.save();
    p.translate(9, 9);
    p.scale(0.62, 0.62);
    pencil(p, k);
    p.restore();
}

void drawIcon(QPainter& p, IconName name, const Ink& k)
{
    switch (name) {
    case IconName::OpenFile: drawOpenFile(p, k); break;
    case IconName::AddFile: page(p, k); badge(p, k, {16.5, 16.5}, 5.5, true); break;
    case IconName::OpenFolder: drawOpenFolder(p, k); break;
    case IconName::AddFolder: folder(p, k); badge(p, k, {17, 17}, 5.5, true); break;
    case IconName::Exit: drawExit(p, k); break;
    case IconName::Settings: gear(p, k); break;
    case IconName::About: drawAbout(p, k); break;
    case IconName::Add: badge(p, k, {12, 12}, 9, true); break;
    case IconName::Remove: badge(p, k, {12, 12}, 9, false); break;
    case IconName::Edit: pencil(p, k); break;
    case IconName::MoveUp: arrow(p, k, true); break;
    case IconName::MoveDown: arrow(p, k, false); break;
    case IconName::Error: drawError(p, k); break;
    case IconName::General: drawGeneral(p, k); break;
    case IconName::Tagging: drawTagging(p, k); break;
    case IconName::Renaming: drawRenaming(p, k); break;
    case IconName::Dialogs: drawDialogs(p, k); break;
    case IconName::Patterns: listRows(p, k, 3); break;
    case IconName::PatternEditor: drawPatternEditor(p, k); break;
    }
}

// Paints the icon afresh at whatever size is asked, so no size is ever a
// scaled copy of another.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(IconName name) : m_name(name) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = qMin(rect.width(), rect.height());
        if (side <= 0)
            return;
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 24.0, side / 24.0);
        drawIcon(*painter, m_name, inkFor(mode, qRound(side * scale)));
        painter->restore();
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }

    // QIcon asks for the size in device pixels on high-DPI screens and sets
    // the ratio itself, so the pixmap is always drawn at its full resolution.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize pixels = actualSize(size, mode, state);
        if (pixels.isEmpty())
            return {};
        QPixmap pixmap(pixels);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), pixels), mode, state);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }

    QString key() const override { return QStringLiteral("lorvane-drawn"); }
    QIconEngine* clone() const override { return new DrawnIconEngine(m_name); }
    bool isNull() override { return false; }

private:
    IconName m_name;
};

// The freedesktop theme name that means the same thing, or nothing where
// no standard name fits and the program's own picture is the only one.
const char* themeNameOf(IconName name)
{
    switch (name) {
    case IconName::OpenFile: return "document-open";
    case IconName::AddFile: return "list-add";
    case IconName::OpenFolder: return "folder-open";
    case IconName::AddFolder: return "folder-new";
    case IconName::Exit: return "application-exit";
    case IconName::Settings: return "preferences-system";
    case IconName::About: return "help-about";
    case IconName::Add: return "list-add";
    case IconName::Remove: return "list-remove";
    case IconName::Edit: return "document-edit";
    case IconName::MoveUp: return "go-up";
    case IconName::MoveDown: return "go-down";
    case IconName::Error: return "dialog-error";
    default: return nullptr;
    }
}

QPixmap drawProgramIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size);
    gradient.setColorAt(0, QColor(0x3c, 0x7d, 0xd9));
    gradient.setColorAt(1, QColor(0x1d, 0x3f, 0x8c));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    // A beamed pair of notes.
    const qreal u = size / 16.0;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(3 * u, 10 * u, 3.5 * u, 2.6 * u));
    painter.drawEllipse(QRectF(9 * u, 9 * u, 3.5 * u, 2.6 * u));
    painter.drawRect(QRectF(5.7 * u, 4 * u, 0.9 * u, 7.5 * u));
    painter.drawRect(QRectF(11.7 * u, 3 * u, 0.9 * u, 7.5 * u));
    QPainterPath beam;
    beam.moveTo(5.7 * u, 4 * u);
    beam.lineTo(12.6 * u, 3 * u);
    beam.lineTo(12.6 * u, 5 * u);
    beam.lineTo(5.7 * u, 6 * u);
    beam.closeSubpath();
    painter.drawPath(beam);
    return pixmap;
}

} // namespace

QIcon ProgramIcon()
{
    QIcon drawn;
    for (int size : {16, 24, 32, 48, 64})
        drawn.addPixmap(drawProgramIcon(size));
    // The installed icon of the desktop theme, when there is one.
    return QIcon::fromTheme(QStringLiteral("lorvane"), drawn);
}

const std::vector<IconName>& AllIconNames()
{
    static const std::vector<IconName> names{
        IconName::OpenFile, IconName::AddFile,  IconName::OpenFolder, IconName::AddFolder, IconName::Exit,
        IconName::Settings, IconName::About,    IconName::Add,        IconName::Remove,    IconName::Edit,
        IconName::MoveUp,   IconName::MoveDown, IconName::Error,      IconName::General,   IconName::Tagging,
        IconName::Renaming, IconName::Dialogs,  IconName::Patterns,   IconName::PatternEditor};
    return names;
}

QString IconKey(IconName name)
{
    static const std::array<const char*, 19> keys{
        "open-file", "add-file", "open-folder", "add-folder", "exit",     "settings", "about",
        "add",       "remove",   "edit",        "move-up",    "move-down", "error",   "general",
        "tagging",   "renaming", "dialogs",     "patterns",   "pattern-editor"};
    return QString::fromLatin1(keys[size_t(name)]);
}

QIcon DrawnIcon(IconName name)
{
    return QIcon(new DrawnIconEngine(name));
}

QIcon LorvaneIcon(IconName name)
{
    const char* theme = themeNameOf(name);
    if (theme == nullptr)
        return DrawnIcon(name);
    return QIcon::fromTheme(QString::fromLatin1(theme), DrawnIcon(name));
}

QIcon ContextIcon(int index)
{
    switch (index) {
    case 0: return LorvaneIcon(IconName::OpenFile);
    case 1: return LorvaneIcon(IconName::AddFile);
    case 2: return LorvaneIcon(IconName::OpenFolder);
    case 3: return LorvaneIcon(IconName::AddFolder);
    case 4: return LorvaneIcon(IconName::Exit);
    case 5: return LorvaneIcon(IconName::Settings);
    case 10: return LorvaneIcon(IconName::About);
    default: return {};
    }
}

QIcon ToolbarIcon(const QString& key)
{
    if (key == u"TLB_ADDFILES")
        return ContextIcon(1);
    if (key == u"TLB_ADDFOLDER")
        return ContextIcon(3);
    if (key == u"TLB_SETTINGS")
        return ContextIcon(5);
    if (key == u"TLB_ABOUT")
        return ContextIcon(10);
    return {};
}
