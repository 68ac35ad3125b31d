/*
 * Builds the pattern manager: a toolbar and two menus drive the add, remove, edit and move
 * commands; a list shows the patterns read from patterns.dat with their descriptions; a label
 * shows the selected row's description; and a link shows or hides the preview list. buildLists
 * adds tlbFSToolbar to its layout, so buildToolbarAndMenus must run first, and both buildLists and
 * buildButtons cast layout() to the QVBoxLayout made in the constructor. prepare picks a starting
 * row, builds the preview, then refreshes the description and preview. done stores the chosen
 * pattern on OK, always stores the preview flag and asks the main window to reload its combos.
 */
#include "ui/patterns/frmpatternsmanager.h"

#include "ui/common/icons.h"
#include "ui/widgets/linklabel.h"

#include "ui/patterns/patternwidgets.h"

#include "core/patterns/patternlanguage.h"
#include "core/patternstore/patternsfile.h"
#include "core/settings/readsetting.h"
#include "core/settings/settingkeys.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Both lists and the description label share this fixed width; with kColumnInset each pattern
// column is 470 / 2 - 25 = 210 pixels wide.
constexpr int kListWidth = 470;
constexpr int kColumnInset = 25;  // each column is half the list less this

// Makes a flat, read-only list of fixed size in which one whole row at a time can be selected and
// the header sections do not react to clicks.
QTreeWidget* MakeReportList(QWidget* parent, const QString& name, int height)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsClickable(false);
    // The last column takes what is left: no empty section at the right.
    list->header()->setStretchLastSection(true);
    list->setFixedSize(kListWidth, height);
    return list;
}

} // namespace

PatternManagerDialog::PatternManagerDialog(PatternKind kind, const PatternDialogContext& context, QWidget* owner)
    : QDialog(owner), m_kind(kind), m_context(context)
{
    setObjectName(kind == PatternKind::Tagging ? QStringLiteral("frmPatternsTagging")
                                               : QStringLiteral("frmPatternsRename"));
    SetFixedDialogStyle(*this);
    setWindowTitle(tr("Manage Patterns"));
    setWindowIcon(LorvaneIcon(IconName::Patterns));

    auto* layout = new QVBoxLayout(this);
    // With a fixed-size constraint the dialog resizes to its contents, so showing or hiding the
    // preview list grows or shrinks the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 8);
    pctHeader = new PatternBanner(
        kind == PatternKind::Tagging ? tr("Tagging Patterns") : tr("Rename Patterns"),
        tr("Keep your patterns and choose the one to use."), this);
    layout->addWidget(pctHeader);

    buildToolbarAndMenus();
    buildLists();
    buildButtons();
    fillPatternRows();

    // The preview starts hidden; the stored choice shows it again when
    // there is something to preview.
    lvwPreview->hide();
    lblShowPreview->setText(tr("Show Preview »"));
    if (ReadFlag(m_context.ini, Settings::System::TaggingPatternsPreview) && !previewKeys().isEmpty())
        togglePreview();
    // No row is selected yet, so Remove, Edit and both moves start disabled until prepare selects
    // one; for the tagging kind this also refreshes the preview.
    updateToolbar();
}

QAction* PatternManagerDialog::makeAction(const QString& key, const QString& text, int image)
{
    // The image argument indexes this table in the order buildToolbarAndMenus passes it: 0 is Add
    // and 4 is MoveDown, so it must lie in 0 to 4.
    static constexpr std::array<IconName, 5> kImages{IconName::Add, IconName::Remove, IconName::Edit,
                                                     IconName::MoveUp, IconName::MoveDown};
    auto* action = new QAction(LorvaneIcon(kImages[size_t(image)]), text, this);
    action->setObjectName(key);
    action->setToolTip(text);
    return action;
}

void PatternManagerDialog::buildToolbarAndMenus()
{
    actAdd = makeAction(QStringLiteral("ADD"), tr("Add New Pattern"), 0);
    actRemove = makeAction(QStringLiteral("REMOVE"), tr("Remove Pattern"), 1);
    actEdit = makeAction(QStringLiteral("EDIT"), tr("Edit Pattern"), 2);
    actMoveUp = makeAction(QStringLiteral("MOVEUP"), tr("Move Up"), 3);
    actMoveDown = makeAction(QStringLiteral("MOVEDOWN"), tr("Move Down"), 4);
    connect(actAdd, &QAction::triggered, this, &PatternManagerDialog::commandAdd);
    connect(actRemove, &QAction::triggered, this, &PatternManagerDialog::commandRemove);
    connect(actEdit, &QAction::triggered, this, &PatternManagerDialog::commandEdit);
    // Up and down share commandMove; the step is -1 or +1 rows.
    connect(actMoveUp, &QAction::triggered, this, [this] { commandMove(-1); });
    connect(actMoveDown, &QAction::triggered, this, [this] { commandMove(1); });

    tlbFSToolbar = new QToolBar(QStringLiteral("FSToolbar"), this);
    tlbFSToolbar->setObjectName(QStringLiteral("tlbFSToolbar"));
    tlbFSToolbar->setIconSize(QSize(16, 16));
    tlbFSToolbar->addActions({actAdd, actRemove, actEdit});
    tlbFSToolbar->addSeparator();
    tlbFSToolbar->addActions({actMoveUp, actMoveDown});

    // The menus carry their own items, so that a disabled toolbar button
    // does not grey out the item of the row just clicked.
    const auto menuItem = [this](QMenu* menu, const QAction* like, const QString& name) {
        QAction* item = menu->addAction(like->icon(), like->text());
        item->setObjectName(name);
        // The queued connection triggers the toolbar action from the event loop, after the menu's
        // own click handling has returned.
        connect(item, &QAction::triggered, like, &QAction::trigger, Qt::QueuedConnection);
        return item;
    };
    mnuAdd = new QMenu(this);
    mnuAdd->setObjectName(QStringLiteral("add"));
    menuItem(mnuAdd, actAdd, QStringLiteral("mnuAdd"));
    mnuEdit = new QMenu(this);
    mnuEdit->setObjectName(QStringLiteral("edit"));
    menuItem(mnuEdit, actRemove, QStringLiteral("mnuRemove"));
    menuItem(mnuEdit, actEdit, QStringLiteral("mnuEdit"));
    mnuEdit->addSeparator();
    menuItem(mnuEdit, actMoveUp, QStringLiteral("mnuMoveUp"));
    menuItem(mnuEdit, actMoveDown, QStringLiteral("mnuMoveDown"));
}

void PatternManagerDialog::buildLists()
{
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->setSpacing(4);
    body->addWidget(tlbFSToolbar);

    lvwFStrings = MakeReportList(this, QStringLiteral("lvwFStrings"), 170);
    lvwFStrings->setHeaderLabels({tr("String"), tr("Format")});
    lvwFStrings->setAccessibleName(tr("Patterns"));
    lvwFStrings->setColumnWidth(0, kListWidth / 2 - kColumnInset);
    lvwFStrings->setColumnWidth(1, kListWidth / 2 - kColumnInset);
    // Qt's own context-menu event is turned off; the list and its viewport are filtered by this
    // dialog instead, which sees their events first.
    lvwFStrings->setContextMenuPolicy(Qt::NoContextMenu);
    lvwFStrings->installEventFilter(this);
    lvwFStrings->viewport()->installEventFilter(this);
    // A click or a key that changes the selection; selectRow blocks this.
    connect(lvwFStrings, &QTreeWidget::itemSelectionChanged, this, &PatternManagerDialog::rowSelected);
    body->addWidget(lvwFStrings);

    lblFormattingString = new QLabel(tr("[NONE]"), this);
    lblFormattingString->setObjectName(QStringLiteral("lblFormattingString"));
    lblFormattingString->setTextFormat(Qt::PlainText);
    QFont larger = font();
    // Scales the dialog font by 9 / 8.25, so an 8.25 pt font becomes 9 pt.
    larger.setPointSizeF(larger.pointSizeF() * 9.0 / 8.25);
    lblFormattingString->setFont(larger);
    lblFormattingString->setFixedWidth(kListWidth);
    body->addWidget(lblFormattingString);

    lblShowPreview = new LinkLabel(QString(), this);
    lblShowPreview->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblShowPreview->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lblShowPreview->setObjectName(QStringLiteral("lblShowPreview"));
    connect(lblShowPreview, &LinkLabel::clicked, this, &PatternManagerDialog::togglePreview);
    body->addWidget(lblShowPreview);
    if (m_kind == PatternKind::Rename) {
        // Without files to preview the rename manager keeps its height.
        QSizePolicy policy = lblShowPreview->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        lblShowPreview->setSizePolicy(policy);
    }

    lvwPreview = MakeReportList(this, QStringLiteral("lvwPreview"), 150);
    lvwPreview->setAccessibleName(tr("Preview"));
    body->addWidget(lvwPreview);
    static_cast<QVBoxLayout*>(layout())->addLayout(body);
}

void PatternManagerDialog::buildButtons()
{
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // Only OK is the default button, so Enter accepts the dialog whichever button has focus.
        b->setAutoDefault(false);
        return b;
    };
    cmdSettings = button("cmdSettings", tr("&Settings"));
    cmdSubstitutions = button("cmdSubstitutions", tr("S&ubstitutions"));
    cmdOK = button("cmdOK", tr("&OK"));
    cmdOK->setDefault(true);
    cmdCancel = button("cmdCancel", tr("&Cancel"));
    // A button stays disabled when the context has no callback for it.
    cmdSettings->setEnabled(bool(m_context.openSettings));
    cmdSubstitutions->setEnabled(bool(m_context.openSubstitutions));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 6, 8, 0);
    row->addWidget(cmdSettings);
    row->addWidget(cmdSubstitutions);
    row->addStretch();
    row->addWidget(cmdOK);
    row->addWidget(cmdCancel);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);

    connect(cmdSettings, &QPushButton::clicked, this, &PatternManagerDialog::openSettings);
    connect(cmdSubstitutions, &QPushButton::clicked, this, &PatternManagerDialog::openSubstitutions);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PatternManagerDialog::fillPatternRows()
{
    const QStringList stored = ReadPatternList(PatternsFilePath(m_context.programFolder));
    // A list of one empty entry is the empty list.
    if (stored.size() == 1 && stored.front().isEmpty())
        return;
    // Entries are appended as read, in file order, duplicates included.
    for (const QString& pattern : stored)
        appendPatternRow(pattern);
}

void PatternManagerDialog::appendPatternRow(const QString& pattern)
{
    // The second column holds DescribePattern's text; the tooltip repeats the full pattern, which
    // a 210-pixel column may cut off.
    auto* item = new QTreeWidgetItem(lvwFStrings, {pattern, DescribePattern(pattern)});
    item->setToolTip(0, pattern);
}

int PatternManagerDialog::findRowForPosition(int position) const
{
    // Turns the panel's 1-based position into a row: with 5 rows, position 3 gives row 2, while 0
    // or 6 gives -1.
    return position >= 1 && position <= lvwFStrings->topLevelItemCount() ? position - 1 : -1;
}

int PatternManagerDialog::findRowForText(const QString& pattern) const
{
    // Searching from the bottom makes the last equal row win; the comparison is exact and
    // case-sensitive.
    for (int row = lvwFStrings->topLevelItemCount() - 1; row >= 0; --row) {
        if (lvwFStrings->topLevelItem(row)->text(0) == pattern)
            return row;
    }
    return -1;
}

void PatternManagerDialog::prepare(int row)
{
    // A missing row falls back to the first one; an empty list leaves nothing selected.
    if (row < 0 && lvwFStrings->topLevelItemCount() > 0)
        row = 0;
    if (row >= 0)
        selectRow(row);
    // The preview is built before rowSelected, because rowSelected refreshes it.
    buildPreview();
    if (row >= 0)
        rowSelected();
}

// prepareEx then the modal loop; the result is handled in done.
void frmPatternsTagging::showEx(int position)
{
    prepareEx(position);
    exec();
}

void frmPatternsRename::showEx(const QString& pattern)
{
    prepareEx(pattern);
    exec();
}

int PatternManagerDialog::selectedItem(int x, int y) const
{
    QTreeWidgetItem* item = lvwFStrings->itemAt(x, y);
    // itemAt takes viewport coordinates; the row is the item's top-level index.
    return item ? lvwFStrings->indexOfTopLevelItem(item) : -1;
}

int PatternManagerDialog::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = lvwFStrings->selectedItems();
    // The list allows single selection only, so the first selected item is the only one.
    return selected.isEmpty() ? -1 : lvwFStrings->indexOfTopLevelItem(selected.front());
}

QStringList PatternManagerDialog::patterns() const
{
    QStringList result;
    for (int row = 0; row < lvwFStrings->topLevelItemCount(); ++row)
        result.append(lvwFStrings->topLevelItem(row)->text(0));
    return result;
}

QString PatternManagerDialog::currentPattern() const
{
    const int row = selectedRow();
    return row < 0 ? QString() : lvwFStrings->topLevelItem(row)->text(0);
}

void PatternManagerDialog::selectRow(int row)
{
    QTreeWidgetItem* item = lvwFStrings->topLevelItem(row);
    if (!item)
        return;
    // Signals are blocked, so selecting a row here does not call rowSelected; callers such as
    // prepare call it themselves when needed.
    const QSignalBlocker blocker(lvwFStrings);
    lvwFStrings->setCurrentItem(item);
    item->setSelected(true);
    lvwFStrings->scrollToItem(item);
    // The view drew from the blocked signals' model changes already; make
    // sure the new selection is painted.
    lvwFStrings->viewport()->update();
}

void PatternManagerDialog::rowSelected()
{
    const int row = selectedRow();
    // The label shows the Format column, the pattern's description, not the pattern itself.
    if (row >= 0)
        lblFormattingString->setText(lvwFStrings->topLevelItem(row)->text(1));
    updateToolbar();
    // Without a row the tagging manager's toolbar update refreshed it already.
    if (row >= 0 || m_kind == PatternKind::Rename)
        refreshPreview();
}

void PatternManagerDialog::updateToolbar()
{
    const int row = selectedRow();
    const int count = lvwFStrings->topLevelItemCount();
    const bool hasRow = row >= 0;
    if (!hasRow) {
        lblFormattingString->setText(tr("[NONE]"));
        // Each file's own tags show again.
        if (m_kind == PatternKind::Tagging)
            refreshPreview();
    }
    actRemove->setEnabled(hasRow);
    actEdit->setEnabled(hasRow);
    // With 3 rows, row 0 disables Move Up and row 2 disables Move Down; a single row disables
    // both.
    actMoveUp->setEnabled(hasRow && row > 0);
    actMoveDown->setEnabled(hasRow && row < count - 1);
    actAdd->setEnabled(true);
}

void PatternManagerDialog::togglePreview()
{
    // Flips visibility; the fixed-size layout then resizes the dialog, and the link text follows
    // the new state.
    const bool show = lvwPreview->isHidden();
    lvwPreview->setVisible(show);
    lblShowPreview->setText(show ? tr("Hide Preview «") : tr("Show Preview »"));
}

void PatternManagerDialog::openSettings()
{
    if (m_context.openSettings)
        m_context.openSettings(this, m_kind == PatternKind::Tagging ? SettingsPage::Tagging : SettingsPage::Rename);
    // Refreshes whether or not a callback ran, so the preview follows any settings changed in the
    // opened dialog.
    refreshPreview();
}

void PatternManagerDialog::openSubstitutions()
{
    if (m_context.openSubstitutions)
        m_context.openSubstitutions(this, m_kind == PatternKind::Rename);
    refreshPreview();
}

void PatternManagerDialog::done(int r)
{
    // Only OK stores the selected row's pattern under the kind's own key; Cancel or closing leaves
    // the stored choice untouched.
    if (r == QDialog::Accepted) {
        const int row = selectedRow();
        if (row >= 0) {
            WriteSetting(m_context.ini,
                         m_kind == PatternKind::Tagging ? Settings::Tagging::SelectedPattern
                                                        : Settings::Rename::SelectedPattern,
                         lvwFStrings->topLevelItem(row)->text(0));
        }
    }
    // The preview flag is stored on every close and under one key for both kinds, so each manager
    // opens as the last one closed.
    WriteFlag(m_context.ini, Settings::System::TaggingPatternsPreview, !lvwPreview->isHidden());
    if (m_context.refreshPatterns)
        m_context.refreshPatterns();
    // The base call comes last, after the settings and the main window's combos are updated.
    QDialog::done(r);
}
