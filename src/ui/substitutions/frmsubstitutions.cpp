#include "ui/substitutions/frmsubstitutions.h"

#include "core/settings/readsetting.h"
#include "ui/common/icons.h"
#include "ui/common/bannerwidget.h"
#include "ui/dialogs/savefailure.h"
#include "ui/substitutions/frmsubstitutionsadd.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

/// 1250 twips at 15 twips to the pixel, for the original's small font.
constexpr int kColumnWidth = 1250 / 15;

/// The same room in characters for the desktop's font: about 16 average
/// characters, never narrower than the original.
int columnWidth(const QFontMetrics& metrics)
{
    return qMax(kColumnWidth, metrics.averageCharWidth() * 16);
}

const SettingKey& containerKey(SubstitutionMode mode)
{
    return mode == SubstitutionMode::Tagging ? Settings::Tagging::SubstitutionsContainer
                                             : Settings::Rename::SubstitutionsContainer;
}

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

/// A cell's text without the quote characters the row adds around it.
QString unquoted(const QString& cell)
{
    return cell.size() < 2 ? QString() : cell.mid(1, cell.size() - 2);
}

} // namespace

frmSubstitutions::frmSubstitutions(clsINI& ini, Prompter& prompter, SubstitutionMode mode, QWidget* parent)
    : QDialog(parent)
    , m_ini(ini)
    , m_prompter(prompter)
    , m_mode(mode)
{
    buildControls();
    loadList();
    updateButtons();
}

void frmSubstitutions::buildControls()
{
    const bool tagging = m_mode == SubstitutionMode::Tagging;
    setObjectName(tagging ? QStringLiteral("frmSubstitutionsTagging") : QStringLiteral("frmSubstitutionsRename"));
    setWindowTitle(tagging ? tr("Tag Mode - Manage Substitutions") : tr("File-Rename Mode - Manage Substitutions"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowIcon(ProgramIcon());

    auto* banner
        = new BannerWidget(tr("Manage Substitutions"), tagging ? tr("Tag Mode") : tr("File-Rename Mode"), this);
    banner->setObjectName(QStringLiteral("pctHeader"));

    lblDesc = new QLabel(tagging
            ? tr("Here you can set symbols, words or phrases you want to replace. For example, "
                 "substituting \"_\" with \" \" means that MP3 files with underlines in their names "
                 "will be tagged with space instead.")
            : tr("Here you can set symbols, words or phrases you want to replace. For example, "
                 "substituting \"?\" with \"-\" means that MP3 files with tags containing question "
                 "mark will be named with dash instead."),
        this);
    lblDesc->setObjectName(QStringLiteral("lblDesc"));
    lblDesc->setWordWrap(true);

    lstSubs = new QTreeWidget(this);
    lstSubs->setObjectName(QStringLiteral("lstSubs"));
    lstSubs->setAccessibleName(tr("Substitutions"));
    lstSubs->setColumnCount(2);
    lstSubs->setHeaderLabels({tr("From"), tr("To")});
    lstSubs->setRootIsDecorated(false);
    lstSubs->setItemsExpandable(false);
    lstSubs->setUniformRowHeights(true);
    lstSubs->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSubs->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstSubs->setAllColumnsShowFocus(true);
    lstSubs->header()->setSectionsClickable(false);
    lstSubs->header()->setSectionsMovable(false);
    // The last column takes what is left: no empty section at the right.
    lstSubs->header()->setStretchLastSection(true);
    const int width = columnWidth(lstSubs->fontMetrics());
    lstSubs->setColumnWidth(0, width);
    lstSubs->setColumnWidth(1, width);
    lstSubs->setMinimumSize(2 * width + 24, 180);
    connect(lstSubs, &QTreeWidget::itemSelectionChanged, this, &frmSubstitutions::updateButtons);

    const auto makeButton = [this](QPushButton*& button, const char* name, const QString& caption) {
        button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
    };
    makeButton(cmdAdd, "cmdAdd", tr("&Add"));
    makeButton(cmdEdit, "cmdEdit", tr("&Edit"));
    makeButton(cmdRemove, "cmdRemove", tr("&Remove"));
    makeButton(cmdUp, "cmdUp", tr("&Up"));
    makeButton(cmdDown, "cmdDown", tr("&Down"));
    makeButton(cmdClose, "cmdClose", tr("&Close"));
    cmdClose->setDefault(true);
    connect(cmdAdd, &QPushButton::clicked, this, &frmSubstitutions::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmSubstitutions::cmdEdit_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmSubstitutions::cmdRemove_Click);
    connect(cmdUp, &QPushButton::clicked, this, &frmSubstitutions::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmSubstitutions::cmdDown_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* pctButtons = new QWidget(this);
    pctButtons->setObjectName(QStringLiteral("pctButtons"));
    auto* buttons = new QVBoxLayout(pctButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdRemove);
    buttons->addSpacing(12);
    buttons->addWidget(cmdUp);
    buttons->addWidget(cmdDown);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* listRow = new QHBoxLayout;
    listRow->addWidget(lstSubs, 1);
    listRow->addWidget(pctButtons);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->addWidget(lblDesc);
    body->addSpacing(4);
    body->addLayout(listRow, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(banner);
    outer->addLayout(body, 1);
    // A fixed-size dialog whose description wraps inside the list's width.
    lblDesc->setFixedWidth(lstSubs->minimumWidth() + cmdClose->sizeHint().width() + 6);
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

SubstitutionList frmSubstitutions::rows() const
{
    SubstitutionList list;
    list.reserve(lstSubs->topLevelItemCount());
    for (int row = 0; row < lstSubs->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = lstSubs->topLevelItem(row);
        list.append({unquoted(item->text(0)), unquoted(item->text(1))});
    }
    return list;
}

void frmSubstitutions::loadList()
{
    for (const Substitution& pair : ReadSubstitutions(m_ini, containerKey(m_mode)))
        appendRow(pair);
}

void frmSubstitutions::saveList()
{
    const FileError error = WriteSetting(m_ini, containerKey(m_mode), FormatSubstitutions(rows()));
    if (error)
        ReportSettingsWriteFailure(m_prompter, this, windowTitle(), m_ini.Filename, error);
}

void frmSubstitutions::appendRow(const Substitution& pair)
{
    auto* item = new QTreeWidgetItem(lstSubs);
    // Some fonts draw "_" below their descent; a little room keeps it from
    // being cut off by the next row, and "_" is the commonest substitution.
    item->setSizeHint(0, QSize(0, lstSubs->fontMetrics().height() + 6));
    item->setText(0, quoted(pair.from));
    item->setText(1, quoted(pair.to));
}

void frmSubstitutions::setRow(int row, const Substitution& pair)
{
    QTreeWidgetItem* item = lstSubs->topLevelItem(row);
    item->setText(0, quoted(pair.from));
    item->setText(1, quoted(pair.to));
}

void frmSubstitutions::swapRows(int first, int second)
{
    QTreeWidgetItem* a = lstSubs->topLevelItem(first);
    QTreeWidgetItem* b = lstSubs->topLevelItem(second);
    for (int column = 0; column < 2; ++column) {
        const QString text = a->text(column);
        a->setText(column, b->text(column));
        b->setText(column, text);
    }
}

int frmSubstitutions::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = lstSubs->selectedItems();
    return selected.isEmpty() ? -1 : lstSubs->indexOfTopLevelItem(selected.first());
}

void frmSubstitutions::selectRow(int row)
{
    lstSubs->clearSelection();
    if (row < 0 || row >= lstSubs->topLevelItemCount())
        return;
    QTreeWidgetItem* item = lstSubs->topLevelItem(row);
    lstSubs->setCurrentItem(item);
    item->setSelected(true);
    lstSubs->scrollToItem(item);
}

void frmSubstitutions::updateButtons()
{
    const int row = selectedRow();
    const bool any = row >= 0;
    cmdEdit->setEnabled(any);
    cmdRemove->setEnabled(any);
    cmdUp->setEnabled(any && row > 0);
    cmdDown->setEnabled(any && row < lstSubs->topLevelItemCount() - 1);
}

void frmSubstitutions::cmdAdd_Click()
{
    frmSubstitutionsAdd editor(this);
    if (const std::optional<Substitution> pair = editor.showAdd())
        appendRow(*pair);
    saveList();
    updateButtons();
}

void frmSubstitutions::cmdEdit_Click()
{
    const int row = selectedRow();
    if (row >= 0) {
        const QTreeWidgetItem* item = lstSubs->topLevelItem(row);
        frmSubstitutionsAdd editor(this);
        if (const std::optional<Substitution> pair
            = editor.showEdit({unquoted(item->text(0)), unquoted(item->text(1))}))
            setRow(row, *pair);
        saveList();
    }
    updateButtons();
}

void frmSubstitutions::cmdRemove_Click()
{
    const int row = selectedRow();
    if (row >= 0) {
        delete lstSubs->takeTopLevelItem(row);
        // The row that moved into the removed one's place keeps the
        // selection; after the last row, the new last row takes it.
        selectRow(qMin(row, lstSubs->topLevelItemCount() - 1));
        saveList();
    }
    updateButtons();
}

void frmSubstitutions::cmdUp_Click()
{
    const int row = selectedRow();
    if (row > 0) {
        swapRows(row, row - 1);
        selectRow(row - 1);
        lstSubs->setFocus();
        saveList();
    }
    updateButtons();
}

void frmSubstitutions::cmdDown_Click()
{
    const int row = selectedRow();
    if (row >= 0 && row < lstSubs->topLevelItemCount() - 1) {
        swapRows(row, row + 1);
        selectRow(row + 1);
        lstSubs->setFocus();
        saveList();
    }
    updateButtons();
}
