/*
 * Measures, for each visible widget of a window that shows text, the pixels its text needs against
 * the pixels its style leaves for it, and lists those that overflow. RoomOf picks a measure by
 * class (label, line edit, combo box, push, check or radio button, group box). Each measure gives
 * a Room, or nothing when the widget has no plain text to check. Each measure fills the same style
 * option the widget paints with, so the style's frames, margins and indicators come off the given
 * size. TextsThatDoNotFit runs the top widget and its children through RoomOf, and Describe writes
 * one line per overflow. ListsWithAnEmptyHeaderEnd is a separate check of tree views' header
 * length against their viewport width.
 */
#include "ui/support/textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include <optional>

namespace {

/// What a text needs and what its widget gives it, in pixels.
struct Room {
    // The text as the widget holds it, '&' markers included; Describe quotes it as is.
    QString text;
    // needed comes from font metrics and given from the widget's size or its style's contents
    // rectangle; a fault is any dimension where needed is larger than given.
    QSize needed;
    QSize given;
};

/// The text as drawn with its mnemonic: "&&" shows "&", a single "&" nothing.
QString WithoutMnemonic(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An '&' skips itself and keeps the next character, so "Save && &Quit" becomes "Save &
        // Quit"; a trailing '&' with nothing after it is kept.
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown.append(text.at(i));
    }
    return shown;
}

/// The room a text takes in one font: its widest line's advance and the
/// height of its lines.
QSize TextSize(const QFontMetrics& metrics, const QString& text, bool mnemonic)
{
    int width = 0;
    // Each line is measured on its own, because horizontalAdvance does not break at newlines; with
    // a mnemonic the markers are dropped first so they add no width.
    for (const QString& line : text.split(u'\n'))
        width = qMax(width, metrics.horizontalAdvance(mnemonic ? WithoutMnemonic(line) : line));
    // The height comes from QFontMetrics::size over the whole text, which counts every line;
    // TextShowMnemonic makes it treat '&' the way the widget draws it.
    return {width, metrics.size(mnemonic ? Qt::TextShowMnemonic : 0, text).height()};
}

// A 16 px wide icon adds 20 px before the text; a null icon adds nothing.
int IconRoom(const QIcon& icon, const QSize& iconSize)
{
    return icon.isNull() ? 0 : iconSize.width() + 4;
}

std::optional<Room> LabelRoom(const QLabel& label)
{
    const QString text = label.text();
    // Empty labels and labels that show a pixmap draw no text, so there is nothing to overflow.
    if (text.isEmpty() || !label.pixmap().isNull())
        return std::nullopt;
    // Rich text is laid out as a document with its own wrapping and is not measured here; AutoText
    // counts as rich whenever Qt::mightBeRichText suspects markup.
    const bool rich = label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich)
        return std::nullopt;
    if (label.wordWrap()) {
        // A wrapped text may take lines, not width: it must fit the height.
        return Room{text, {label.width(), label.heightForWidth(label.width())}, label.size()};
    }
    // The contents rectangle already leaves out the frame, and the label's margin comes off every
    // side: 100 x 20 contents with margin 2 leave 96 x 16.
    const QRect area = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    // '&' markers are dropped only for a label with a buddy, the only case in which QLabel draws a
    // mnemonic.
    return Room{text, TextSize(label.fontMetrics(), text, label.buddy() != nullptr), area.size()};
}

std::optional<Room> LineEditRoom(const QLineEdit& edit)
{
    // displayText is what the box draws, so a password box is measured by its mask characters.
    const QString text = edit.displayText();
    // A box that scrolls a long text is fine when its tool tip shows it whole.
    if (text.isEmpty() || edit.toolTip() == edit.text())
        return std::nullopt;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    // A frameless box gets line width 0, so subElementRect returns the same contents rectangle the
    // widget paints in.
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.state |= QStyle::State_Sunken;
    if (edit.isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    QRect area = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    area = area.marginsRemoved(edit.textMargins());
    // The line edit keeps 2 pixels free on either side of its text.
    area.adjust(2, 0, -2, 0);
    const QFontMetrics metrics = edit.fontMetrics();
    // One line of text: the whole displayed text's advance, and a single font line's height.
    return Room{text, {metrics.horizontalAdvance(text), metrics.height()}, area.size()};
}

/// The widest entry of a combo that only offers its entries; an editable
/// combo's text is checked as its line edit.
std::optional<Room> ComboRoom(const QComboBox& combo)
{
    // An editable combo's own line edit is a child widget, so TextsThatDoNotFit measures its text
    // there.
    if (combo.isEditable() || combo.count() == 0)
        return std::nullopt;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = combo.rect();
    option.editable = false;
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    option.iconSize = combo.iconSize();
    // The edit field of a non-editable combo: the area left once the style has placed the arrow
    // and the frame.
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QFontMetrics metrics = combo.fontMetrics();
    // The given width is the field less 2 px. Needed starts at 0, so the first entry with any
    // width sets the widest; on equal widths the earlier entry is kept.
    Room widest{QString(), {0, metrics.height()}, {field.width() - 2, field.height()}};
    for (int i = 0; i < combo.count(); ++i) {
        // An entry's icon room counts toward its width, so an entry with an icon can be the widest
        // even with shorter text.
        const int width = metrics.horizontalAdvance(combo.itemText(i)) + IconRoom(combo.itemIcon(i), combo.iconSize());
        if (width > widest.needed.width()) {
            widest.text = combo.itemText(i);
            widest.needed.setWidth(width);
        }
    }
    return widest;
}

// Fills the parts of the option that every kind of button shares; push-button features are added
// by the caller.
QStyleOptionButton ButtonOption(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    return option;
}

std::optional<Room> ButtonRoom(const QAbstractButton& button, QStyle::SubElement contents)
{
    if (button.text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option = ButtonOption(button);
    // Default, auto-default and flat change the margins the style keeps round a push button's
    // label, so they must be in the option before the contents rectangle is asked for.
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    // contents is the sub-element for this kind of button: the area beside a check or radio
    // indicator, or inside a push button's bevel.
    const QRect area = button.style()->subElementRect(contents, &option, &button);
    QSize needed = TextSize(button.fontMetrics(), button.text(), true);
    needed.rwidth() += IconRoom(button.icon(), button.iconSize());
    return Room{button.text(), needed, area.size()};
}

std::optional<Room> GroupBoxRoom(const QGroupBox& box)
{
    if (box.title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    // A checkable box adds the check box sub-control, so the style moves the title past it.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box.isFlat())
        option.features |= QStyleOptionFrame::Flat;
    // The style places the title by its own width: it must end inside the box.
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // The needed width runs from the box's left edge to the title's right edge, so the style's
    // indent counts: a title spanning 8 to 107 needs 108 px and fails in a box 100 px wide.
    return Room{box.title(), {title.right() + 1, title.height()}, {box.width(), box.height()}};
}

std::optional<Room> RoomOf(const QWidget& widget)
{
    // A widget takes the first branch whose cast succeeds; any other class gives no Room and is
    // never reported.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return LabelRoom(*label);
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return LineEditRoom(*edit);
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return ComboRoom(*combo);
    if (const auto* push = qobject_cast<const QPushButton*>(&widget))
        return ButtonRoom(*push, QStyle::SE_PushButtonContents);
    if (const auto* check = qobject_cast<const QCheckBox*>(&widget))
        return ButtonRoom(*check, QStyle::SE_CheckBoxContents);
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return ButtonRoom(*radio, QStyle::SE_RadioButtonContents);
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return GroupBoxRoom(*box);
    return std::nullopt;
}

QString Describe(const QWidget& widget, const Room& room)
{
    // Produces, for example, "cmdOK (QPushButton): '&OK' needs 40 x 16 px, has 30 x 16 px".
    return QStringLiteral("%1 (%2): '%3' needs %4 x %5 px, has %6 x %7 px")
        .arg(widget.objectName(), QString::fromLatin1(widget.metaObject()->className()), room.text)
        .arg(room.needed.width())
        .arg(room.needed.height())
        .arg(room.given.width())
        .arg(room.given.height());
}

} // namespace

QStringList TextsThatDoNotFit(const QWidget& top)
{
    // top leads the list, so a window that is itself a label or a button is checked as well.
    QList<const QWidget*> widgets{&top};
    for (const QWidget* child : top.findChildren<QWidget*>())
        widgets.append(child);
    QStringList faults;
    for (const QWidget* widget : widgets) {
        // Hidden parts and separate windows (menus, pop-ups) are not drawn here.
        if (!widget->isVisible() || widget->window() != top.window())
            continue;
        const std::optional<Room> room = RoomOf(*widget);
        // Either dimension alone makes a fault: a line too wide, or a wrapped text taller than its
        // label.
        if (room && (room->needed.width() > room->given.width() || room->needed.height() > room->given.height()))
            faults.append(Describe(*widget, *room));
    }
    return faults;
}

QStringList ListsWithAnEmptyHeaderEnd(const QWidget& top)
{
    QStringList faults;
    // Only QTreeView and its subclasses are checked. A header's length is the sum of its sections'
    // widths, so columns of 300 px in a 400 px viewport leave 100 px of blank header at the right.
    for (const QTreeView* list : top.findChildren<QTreeView*>()) {
        const QHeaderView* header = list->header();
        if (!list->isVisible() || header->isHidden())
            continue;
        if (header->length() < list->viewport()->width())
            faults.append(QStringLiteral("%1: columns take %2 of %3 px")
                              .arg(list->objectName())
                              .arg(header->length())
                              .arg(list->viewport()->width()));
    }
    return faults;
}
