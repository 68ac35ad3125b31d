#include "ui/panels/tagpanel.h"

#include "core/filelist/clscollection.h"
#include "core/tags/clsid3.h"
#include "core/tags/tagfields.h"
#include "core/settings/readsetting.h"
#include "ui/common/fieldtexts.h"
#include "ui/panels/coverbox.h"
#include "ui/panels/fittext.h"
#include "ui/panels/patternrow.h"
#include "ui/panels/tagcombocontent.h"
#include "ui/widgets/dropdowncombo.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A label and a value combo for each field the panel edits.
constexpr int kTagRows = int(kListedFieldCount);

QCheckBox* MakeCheckBox(const QString& caption, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPushButton* MakeButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}
} // namespace

TagPanel::TagPanel(clsINI& ini, clsCollection& collection, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_ini(ini), m_collection(collection)
{
    m_cover = new CoverBox(collection, prompter, this);
    setObjectName(QStringLiteral("pcbTag"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);

    m_chkManualEdit = MakeCheckBox(tr("&Edit Tags Manually"), "chkManualEdit", this);
    column->addWidget(m_chkManualEdit);

    auto* grid = new QGridLayout;
    buildValueRows(grid);
    column->addLayout(grid);
    column->addSpacing(8);
    buildPatternRows(column);
    column->addStretch(1);

    m_cmdSApply = MakeButton(tr("Go"), "cmdSApply", this);
    // The design's size, or what the caption needs in a larger font.
    SetSqueezableMinimum(*m_cmdSApply, QSize(73, 25));
    m_cmdSApply->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("pcbSButtons"));
    buttons->addStretch(1);
    buttons->addWidget(m_cmdSApply);
    column->addLayout(buttons);

    buildOverlay();
    connectSignals();
    LoadSettings();
}

TagPanel::~TagPanel()
{
    // Closing a window with the focus in the pattern combo can still report
    // a pick from it; this panel is gone by then.
    m_taggingPattern->disconnect(this);
}

void TagPanel::buildValueRows(QGridLayout* grid)
{
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < kTagRows; ++i) {
        auto* label = new QLabel(PanelCaptionText(kListedFields[size_t(i)]->window.panelCaption), this);
        label->setObjectName(QStringLiteral("lblTags_%1").arg(i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(57);
        auto* combo = new DropDownCombo(this);
        combo->setObjectName(QStringLiteral("cboTags_%1").arg(i));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // A plain list of texts: a selection of a million files may give a
        // million titles, and an item of the default model costs ten times
        // the text it shows.
        combo->setModel(new QStringListModel(combo));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(8);
        // A low window may squeeze the rows, never below their text.
        combo->setMinimumHeight(SqueezedHeight(*combo));
        label->setBuddy(combo);
        grid->addWidget(label, i, 0);
        grid->addWidget(combo, i, 1);
        m_lblTags[size_t(i)] = label;
        m_cboTags[size_t(i)] = combo;
    }
    // No access key: every letter of the caption is taken by the panel or the menu bar.
    m_lblCover = new QLabel(tr("Cover:"), this);
    m_lblCover->setObjectName(QStringLiteral("lblCover"));
    m_lblCover->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_lblCover->setBuddy(m_cover);
    auto* coverLabels = new QVBoxLayout;
    coverLabels->setContentsMargins(0, 0, 0, 0);
    coverLabels->addWidget(m_lblCover, 0, Qt::AlignRight);
    coverLabels->addWidget(&m_cover->menuButton(), 0, Qt::AlignRight);
    coverLabels->addStretch(1);
    grid->addLayout(coverLabels, kTagRows, 0);
    grid->addWidget(m_cover, kTagRows, 1);
}

void TagPanel::buildPatternRows(QVBoxLayout* column)
{
    m_chkTaggingPattern = MakeCheckBox(tr("&Get Tags From File Names/Path"), "chkTaggingPattern", this);
    column->addWidget(m_chkTaggingPattern);

    m_taggingPattern = new PatternRow(PatternPlace::TagPanel, m_ini, this);
    column->addWidget(m_taggingPattern);

    m_cmdTPOptions = MakeButton(tr("Pattern &Options"), "cmdTPOptions", this);
    // The design's size, or what the caption needs in a larger font.
    SetSqueezableMinimum(*m_cmdTPOptions, QSize(97, 21));
    auto* optionsRow = new QHBoxLayout;
    optionsRow->addWidget(m_cmdTPOptions);
    optionsRow->addStretch(1);
    column->addLayout(optionsRow);
    column->addSpacing(12);

    m_chkClearTags = MakeCheckBox(tr("&Clear Existing Tags"), "chkClearTags", this);
    column->addWidget(m_chkClearTags);
}

void TagPanel::buildOverlay()
{
    m_pctLoading = new QFrame(this);
    m_pctLoading->setObjectName(QStringLiteral("pctLoading"));
    m_pctLoading->setFrameShape(QFrame::Box);
    m_pctLoading->setAutoFillBackground(true);
    m_lblLoading = new QLabel(tr("...Loading..."), m_pctLoading);
    m_lblLoading->setObjectName(QStringLiteral("lblLoading"));
    m_lblLoading->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(m_pctLoading);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(m_lblLoading);
    m_pctLoading->hide();
}

void TagPanel::connectSignals()
{
    m_checkBoxKeys = {{{m_chkManualEdit, &Settings::Tagging::ManualEdit},
                       {m_chkTaggingPattern, &Settings::Tagging::GetTagsFromPath},
                       {m_chkClearTags, &Settings::Tagging::EraseExistingTags}}};
    // The state, not the click: keyboard, accessibility tools and scripts
    // change a box without one.
    for (const auto& [box, key] : m_checkBoxKeys)
        connect(box, &QCheckBox::toggled, this, [this, key = key](bool checked) {
            WriteFlag(m_ini, *key, checked);
            UpdateOptionStates();
        });
    connect(m_taggingPattern, &PatternRow::patternChosen, this, [this] { m_taggingPattern->rememberPattern(); });
    connect(m_taggingPattern, &PatternRow::addRequested, this,
            [this] { Q_EMIT addPatternRequested(taggingPattern()); });
    connect(m_cmdTPOptions, &QPushButton::clicked, this,
            [this] { Q_EMIT patternOptionsRequested(m_taggingPattern->patternPosition()); });
    connect(m_cmdSApply, &QPushButton::clicked, this, &TagPanel::goClicked);
}

void TagPanel::LoadSettings()
{
    // Restoring a box is no change by the user: nothing is stored again.
    for (const auto& [box, key] : m_checkBoxKeys) {
        const QSignalBlocker quiet(box);
        box->setChecked(ReadFlag(m_ini, *key));
    }
    UpdateOptionStates();
}

void TagPanel::UpdateOptionStates()
{
    const bool manual = m_chkManualEdit->isChecked();
    for (size_t i = 0; i < m_cboTags.size(); ++i) {
        m_cboTags[i]->setEnabled(manual);
        m_lblTags[i]->setEnabled(manual);
    }
    m_lblCover->setEnabled(manual);
    m_cover->setEnabled(manual);
    m_cover->menuButton().setEnabled(manual);
    const bool fromPath = m_chkTaggingPattern->isChecked();
    m_taggingPattern->setComboEnabled(fromPath);
    m_cmdTPOptions->setEnabled(fromPath);
}

void TagPanel::setPatterns(const QStringList& patterns, const QString& selected)
{
    m_taggingPattern->setPatterns(patterns, selected);
}

QString TagPanel::taggingPattern() const
{
    return m_taggingPattern->pattern();
}

void TagPanel::UpdateTagPatternPreview()
{
    m_taggingPattern->updateDescription();
}

void TagPanel::RefreshSelection(const QStringList& selectedKeys)
{
    if (selectedKeys.isEmpty()) {
        m_cmdSApply->setEnabled(false);
        clearCombos();
        m_cover->showSelection({});
        return;
    }
    m_cmdSApply->setEnabled(true);
    const bool overlay = selectedKeys.size() > kLoadingThreshold;
    if (overlay) {
        showOverlay(true);
        // The overlay must be on screen before the fill holds the thread. It
        // is painted at once, without running other pending events: a click
        // or timer handled here would find the combos half filled.
        m_pctLoading->repaint();
    }
    fillCombos(selectedKeys);
    if (overlay)
        showOverlay(false);
    m_cover->showSelection(pathsOf(selectedKeys));
}

QStringList TagPanel::pathsOf(const QStringList& keys) const
{
    QStringList paths;
    paths.reserve(keys.size());
    for (const QString& key : keys)
        if (const clsID3* tags = m_collection.item(key))
            paths.append(tags->Filename());
    return paths;
}

void TagPanel::fillCombos(const QStringList& keys)
{
    // The selection's tag objects are looked up once for all seven fields.
    const std::vector<const clsID3*> tags = TagsOfKeys(keys, m_collection);
    for (int i = 0; i < kTagRows; ++i) {
        showComboContent(i, TagComboContentFor(i, tags));
        DropDownCombo& combo = *m_cboTags[size_t(i)];
        combo.widenDropDownOnOpen();
        combo.lineEdit()->deselect();
    }
}

void TagPanel::FillTagCombo(int index, const QStringList& keys)
{
    if (index < 0 || index >= kTagRows)
        return;
    showComboContent(index, TagComboContentFor(index, keys, m_collection));
}

void TagPanel::showComboContent(int index, const TagComboContent& content)
{
    QComboBox& combo = *m_cboTags[size_t(index)];
    static_cast<QStringListModel*>(combo.model())->setStringList(content.entries);
    combo.setCurrentIndex(content.current);
}

void TagPanel::clearCombos()
{
    for (QComboBox* combo : m_cboTags) {
        combo->clear();
        combo->setEditText(QString());
    }
}

void TagPanel::showOverlay(bool shown)
{
    QWidget* top = window();
    if (shown) {
        m_pctLoading->adjustSize();
        m_pctLoading->move((width() - m_pctLoading->width()) / 2, (height() - m_pctLoading->height()) / 2);
        m_pctLoading->raise();
        m_pctLoading->show();
        top->setEnabled(false);
    } else {
        m_pctLoading->hide();
        top->setEnabled(true);
    }
    Q_EMIT loadingOverlayChanged(shown);
}

ManualValues TagPanel::FillDefaultTagsArray() const
{
    ManualValues values;
    for (size_t i = 0; i < m_cboTags.size(); ++i)
        values[i] = ManualValueOfComboText(m_cboTags[i]->currentText());
    return values;
}

CoverChange TagPanel::pendingCover() const
{
    // A disabled box changes nothing, like the disabled combos.
    return m_chkManualEdit->isChecked() ? m_cover->pendingChange() : CoverChange();
}

void TagPanel::goClicked()
{
    if (m_cellEditorOpen && m_cellEditorOpen())
        return;
    Q_EMIT goRequested();
}
