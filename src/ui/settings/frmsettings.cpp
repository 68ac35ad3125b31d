/*
 * Builds and runs the settings dialog: the constructor assembles the page bar, the four pages, the
 * button row and the Dialogs list rows, and connects the signals last. showSpec calls loadForm and
 * then exec. loadForm fills the bar (one entry or all four), reads every value from m_ini with
 * signals blocked, and then derives the enabled states. OK and Apply go through saveAndReport to
 * saveSettings. saveSettings writes every key and keeps the first failure, which m_prompter then
 * shows. The order of the Dialogs list rows is shared by loading, saving and the enabled-state
 * rules.
 */
#include "ui/settings/frmsettings.h"

#include "core/journal/journalsettings.h"
#include "core/settings/readsetting.h"
#include "ui/common/icons.h"
#include "ui/dialogs/prompter.h"
#include "ui/common/bannerwidget.h"
#include "ui/settings/digitbox.h"
#include "ui/settings/gradientlabel.h"
#include "ui/widgets/linklabel.h"
#include "ui/dialogs/savefailure.h"
#include "ui/substitutions/frmsubstitutions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <array>

namespace S = Settings;

namespace {

/// The entries of the Dialogs page's list in their order, each with its key.
struct DialogEntry {
    const char* caption;
    const SettingKey* key;
};
// Row N of lstDialogs pairs with entry N here, both when loading and when saving.
// updateEnabledStates reads rows 0–1 as the two confirmations and rows 2–3 as the two summaries,
// so reordering these entries changes what those rules test.
const std::array<DialogEntry, 7> kDialogEntries{{
    {QT_TRANSLATE_NOOP("frmSettings", "Confirm tagging process"), &S::Dialogs::TaggingProcess},
    {QT_TRANSLATE_NOOP("frmSettings", "Confirm renaming process"), &S::Dialogs::RenameProcess},
    {QT_TRANSLATE_NOOP("frmSettings", "Show summary after tagging process"), &S::Dialogs::TaggingSummary},
    {QT_TRANSLATE_NOOP("frmSettings", "Show summary after renaming process"), &S::Dialogs::RenameSummary},
    {QT_TRANSLATE_NOOP("frmSettings", "Confirm preset deletion"), &S::Dialogs::DelPreset},
    {QT_TRANSLATE_NOOP("frmSettings", "Confirm file(s) deletion"), &S::Dialogs::DelFile},
    {QT_TRANSLATE_NOOP("frmSettings", "Prompt on exit"), &S::Dialogs::Exit},
}};

/// The list bar's entries: key, caption (translated when the bar is filled,
/// after the program has installed its translator), icon.
struct BarEntry {
    // Matches the "Tag" property that each page builder sets. showPageOf and fillListBar select
    // pages by this value.
    QString key;
    // Untranslated source text; tr() is applied only when the bar is filled or measured.
    const char* caption;
    IconName icon;
};
// The entries live in a function-local static, so they are built on the first call and not at
// program start.
const std::array<BarEntry, 4>& barEntries()
{
    static const std::array<BarEntry, 4> entries{{
        {QStringLiteral("LIST_GENERAL"), QT_TRANSLATE_NOOP("frmSettings", "General"), IconName::General},
        {QStringLiteral("LIST_TAGGING"), QT_TRANSLATE_NOOP("frmSettings", "Tagging"), IconName::Tagging},
        {QStringLiteral("LIST_RENAME"), QT_TRANSLATE_NOOP("frmSettings", "Renaming"), IconName::Renaming},
        {QStringLiteral("LIST_DIALOGS"), QT_TRANSLATE_NOOP("frmSettings", "Dialogs"), IconName::Dialogs},
    }};
    return entries;
}

/// The list bar's cell in the design, and the bar's width beyond it.
constexpr QSize kListBarCell{84, 64};
// With the design cell of 84 the bar is 84 + 6 = 90 wide, the same width that buildListBar sets
// before any fitting.
constexpr int kListBarEdge = 6;

// Flags are written as "1" or "0". Reading treats any other stored number as on for the Dialogs
// list (storedNonZero).
QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Writes the current position; storedIndex rejects a position outside the list when it is read
// back.
QString indexText(const QComboBox* list)
{
    return QString::number(list->currentIndex());
}

/// A stored list index; one that is not a number or not an entry of the list
/// gives the key's default.
int storedIndex(clsINI& ini, const SettingKey& key, int count)
{
    bool isNumber = false;
    // toInt sets isNumber to false for text such as "abc" or an empty value.
    const int index = ReadSetting(ini, key).toInt(&isNumber);
    // With count 4, a stored "2" gives 2, while "7", "-1" or "abc" each give the key's fallback.
    return isNumber && index >= 0 && index < count ? index : key.fallback.toInt();
}

/// The Dialogs list shows an entry checked for any stored number but 0.
bool storedNonZero(clsINI& ini, const SettingKey& key)
{
    bool isNumber = false;
    const int value = ReadSetting(ini, key).toInt(&isNumber);
    // "" or "x" gives false (unchecked); "0" gives false; "-1" or "5" gives true.
    return isNumber && value != 0;
}

/// The number of digits: one digit, or the key's default for anything else.
QString storedDigit(clsINI& ini, const SettingKey& key)
{
    const QString text = ReadSetting(ini, key);
    // "5" is kept; "12", "" or "a" fail this test and the key's fallback is shown instead.
    const bool oneDigit = text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
    return oneDigit ? text : key.fallback.toString();
}

Qt::CheckState checkState(bool on)
{
    return on ? Qt::Checked : Qt::Unchecked;
}

} // namespace

frmSettings::frmSettings(clsINI& ini, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_ini(ini)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(tr("Settings"));
    // Only the title bar and the close box hints are asked for the window.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowIcon(ProgramIcon());

    auto* banner = new BannerWidget(tr("Settings"), tr("Options of tag mode, file-rename mode and the dialogs"), this);
    banner->setObjectName(QStringLiteral("pctHeader"));

    buildListBar();
    pctMain = new QStackedWidget(this);
    pctMain->setObjectName(QStringLiteral("pctMain"));
    // The slot order (General, Tagging, Renaming, Dialogs) matters: showPageOf falls back to slot
    // 0 when no page tag matches.
    pctOptions[0] = buildGeneralPage();
    pctOptions[1] = buildTaggingPage();
    pctOptions[2] = buildRenamePage();
    pctOptions[3] = buildDialogsPage();
    for (QWidget* page : pctOptions)
        pctMain->addWidget(page);

    auto* middle = new QHBoxLayout;
    middle->addWidget(lbrMenu);
    middle->addSpacing(6);
    middle->addWidget(pctMain, 1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->addLayout(middle, 1);
    body->addSpacing(8);
    body->addWidget(buildButtons());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(banner);
    outer->addLayout(body, 1);
    // The dialog takes its layout's size and cannot be resized. It grows by itself when
    // fitListBarToCaptions widens the bar.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // The stored ID3v2 setting is the position in this list: 0 for v2.3, 1 for v2.4.
    tagging_cboID3v2->addItems({tr("v2.3 (Recomm.)"), tr("v2.4")});
    for (const DialogEntry& entry : kDialogEntries) {
        // Creates one row per kDialogEntries entry, so the row count matches the loops in
        // loadValues and saveSettings. The rows start unchecked until loadValues reads the stored
        // values.
        auto* item = new QListWidgetItem(tr(entry.caption), lstDialogs);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Connecting last means the setup above, including the new check states, triggers no slot.
    connectControls();
}

void frmSettings::connectControls()
{
    connect(lbrMenu, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // The item is null when the bar has just been emptied.
        if (item)
            showPageOf(item->data(Qt::UserRole).toString());
    });
    connect(general_chkUseLastOpenedFolder, &QCheckBox::toggled, this, &frmSettings::updateEnabledStates);
    connect(general_chkJournal, &QCheckBox::toggled, this, &frmSettings::updateEnabledStates);
    connect(tagging_chkSubstitutions, &QCheckBox::toggled, this, &frmSettings::updateEnabledStates);
    connect(rename_chkSubstitutions, &QCheckBox::toggled, this, &frmSettings::updateEnabledStates);
    connect(rename_chkTNFormatting, &QCheckBox::toggled, this, &frmSettings::updateEnabledStates);
    // itemChanged also fires when a row's check box is toggled, which is what the prompt and
    // summary options depend on.
    connect(lstDialogs, &QListWidget::itemChanged, this, &frmSettings::updateEnabledStates);
    connect(general_cmdBrowseForDefaultFolder, &QPushButton::clicked, this, &frmSettings::browseForDefaultFolder);
    connect(tagging_lblManageSubstitutions, &LinkLabel::clicked, this, [this] { openSubstitutions(true); });
    connect(rename_lblManageSubstitutions, &LinkLabel::clicked, this, [this] { openSubstitutions(false); });
    connect(cmdOK, &QPushButton::clicked, this, &frmSettings::cmdOK_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmSettings::cmdApply_Click);
    // Cancel writes nothing; whatever Apply wrote earlier stays written.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSettings::showSpec(const QString& page)
{
    loadForm(page);
    // Blocks until the dialog is closed.
    exec();
}

void frmSettings::loadForm(const QString& page)
{
    m_page = page;
    fillListBar(page);
    // Values are read before the enabled states are set, because updateEnabledStates reads the
    // check boxes just loaded.
    loadValues();
    updateEnabledStates();
}

void frmSettings::fillListBar(const QString& page)
{
    QString only;
    // For the Tagging or Rename section name, only that page's entry is listed; any other value
    // lists all four.
    if (page == S::Tagging::kSection)
        only = QStringLiteral("LIST_TAGGING");
    else if (page == S::Rename::kSection)
        only = QStringLiteral("LIST_RENAME");

    // Keeps clear() and setCurrentRow from firing currentItemChanged; the page is shown explicitly
    // at the end instead.
    const QSignalBlocker quiet(lbrMenu);
    lbrMenu->clear();
    for (const BarEntry& entry : barEntries()) {
        if (!only.isEmpty() && entry.key != only)
            continue;
        auto* item = new QListWidgetItem(LorvaneIcon(entry.icon), tr(entry.caption), lbrMenu);
        item->setData(Qt::UserRole, entry.key);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // Measures all four captions even when one is listed, so the bar is the same width in both
    // modes.
    fitListBarToCaptions();
    const QString selected = only.isEmpty() ? QStringLiteral("LIST_GENERAL") : only;
    // Keys are unique, so at most one row matches and is selected.
    for (int row = 0; row < lbrMenu->count(); ++row) {
        if (lbrMenu->item(row)->data(Qt::UserRole).toString() == selected)
            lbrMenu->setCurrentRow(row);
    }
    showPageOf(selected);
}

void frmSettings::fitListBarToCaptions()
{
    // Each cell holds its icon over its caption: the design's cell, wider
    // and higher where a larger font needs it.
    const QFontMetrics metrics = lbrMenu->fontMetrics();
    int widest = 0;
    for (const BarEntry& entry : barEntries())
        widest = qMax(widest, metrics.horizontalAdvance(tr(entry.caption)));
    // Example: with the widest caption at 60 px, the width is 72 and is raised to 84. With a 32 px
    // icon and a 16 px line, the height is 32 + 32 + 8 = 72, which is kept over 64. The bar then
    // becomes 84 + 6 = 90 wide.
    const QSize cell = QSize(widest + 12, lbrMenu->iconSize().height() + 2 * metrics.lineSpacing() + 8)
                           .expandedTo(kListBarCell);
    lbrMenu->setGridSize(cell);
    lbrMenu->setFixedWidth(cell.width() + kListBarEdge);
}

void frmSettings::showPageOf(const QString& key)
{
    // The General page is shown when no page carries the key.
    QWidget* shown = pctOptions[0];
    for (QWidget* page : pctOptions) {
        if (page->property("Tag").toString() == key)
            shown = page;
    }
    pctMain->setCurrentWidget(shown);
}

void frmSettings::loadValues()
{
    // Restoring is no change by the user; the enabled states follow once
    // everything is read.
    const std::array<QSignalBlocker, 6> quiet{
        QSignalBlocker(general_chkUseLastOpenedFolder), QSignalBlocker(tagging_chkSubstitutions),
        QSignalBlocker(rename_chkTNFormatting),         QSignalBlocker(rename_chkMergeUChars),
        QSignalBlocker(rename_chkTrimDiacritics),       QSignalBlocker(rename_chkSubstitutions)};
    general_txtDefaultFolder->setText(ReadSetting(m_ini, S::General::DefaultFolder));
    general_chkUseLastOpenedFolder->setChecked(ReadFlag(m_ini, S::General::OpenLastUsedFolder));
    const JournalSettings journal = JournalSettings::read(m_ini);
    const QSignalBlocker quietJournal(general_chkJournal);
    general_chkJournal->setChecked(journal.enabled);
    general_spnKeepRuns->setValue(journal.keepRuns);
    // Converts bytes to whole megabytes, rounding down, and caps the result at the spin box's
    // maximum of 999999. QSpinBox also clamps a result of 0 up to its minimum of 1.
    general_spnKeepMegabytes->setValue(int(qMin<qint64>(journal.keepBytes >> 20, general_spnKeepMegabytes->maximum())));

    tagging_cboID3v2->setCurrentIndex(storedIndex(m_ini, S::Tagging::Id3v2Version, tagging_cboID3v2->count()));
    tagging_cboNameCase->setCurrentIndex(storedIndex(m_ini, S::Tagging::CaseName, tagging_cboNameCase->count()));
    tagging_chkSubstitutions->setChecked(ReadFlag(m_ini, S::Tagging::Substitutions));

    rename_cboNameCase->setCurrentIndex(storedIndex(m_ini, S::Rename::CaseName, rename_cboNameCase->count()));
    rename_cboExtCase->setCurrentIndex(storedIndex(m_ini, S::Rename::CaseExt, rename_cboExtCase->count()));
    rename_chkTNFormatting->setChecked(ReadFlag(m_ini, S::Rename::TracknumberFormatting));
    rename_txtTNFormatting->setText(storedDigit(m_ini, S::Rename::NumberOfDigits));
    rename_chkMergeUChars->setChecked(ReadFlag(m_ini, S::Rename::MergeUnallowedCharacters));
    rename_chkTrimDiacritics->setChecked(ReadFlag(m_ini, S::Rename::TrimDiacriticalMarks));
    rename_chkSubstitutions->setChecked(ReadFlag(m_ini, S::Rename::Substitutions));

    {
        const QSignalBlocker quietList(lstDialogs);
        // One stored key per row, in kDialogEntries order.
        for (int row = 0; row < int(kDialogEntries.size()); ++row)
            lstDialogs->item(row)->setCheckState(checkState(storedNonZero(m_ini, *kDialogEntries[row].key)));
    }
    const QSignalBlocker quietPrompt(dialogs_chkPrompt);
    const QSignalBlocker quietSummary(dialogs_chkSummary);
    dialogs_chkPrompt->setChecked(ReadFlag(m_ini, S::Dialogs::PromptWhenMoreThanOne));
    dialogs_chkSummary->setChecked(ReadFlag(m_ini, S::Dialogs::SummaryWhenMoreThanOne));
}

void frmSettings::updateEnabledStates()
{
    // The folder field and its "..." button are usable only while "Use Last Opened Folder" is off.
    const bool ownFolder = !general_chkUseLastOpenedFolder->isChecked();
    general_txtDefaultFolder->setEnabled(ownFolder);
    general_cmdBrowseForDefaultFolder->setEnabled(ownFolder);
    const bool journal = general_chkJournal->isChecked();
    for (QWidget* limit : std::initializer_list<QWidget*>{general_lblKeepRuns, general_spnKeepRuns,
                                                         general_lblKeepMegabytes, general_spnKeepMegabytes})
        limit->setEnabled(journal);
    tagging_lblManageSubstitutions->setEnabled(tagging_chkSubstitutions->isChecked());
    rename_lblManageSubstitutions->setEnabled(rename_chkSubstitutions->isChecked());
    rename_txtTNFormatting->setEnabled(rename_chkTNFormatting->isChecked());
    const auto checked = [this](int row) { return lstDialogs->item(row)->checkState() == Qt::Checked; };
    // "Prompt only when more than one file" applies only while one of the two confirmations (rows
    // 0–1) is checked. The summary option likewise depends on rows 2–3.
    dialogs_chkPrompt->setEnabled(checked(0) || checked(1));
    dialogs_chkSummary->setEnabled(checked(2) || checked(3));
}

FileError frmSettings::saveSettings()
{
    FileError first;
    // Every key is still written after a failure; only the first error is kept for the report.
    const auto write = [&](const SettingKey& key, const QString& value) {
        const FileError error = WriteSetting(m_ini, key, value);
        if (error && first.ok())
            first = error;
    };
    // Disabled controls and hidden pages are written too, so opening a single page still rewrites
    // every key.
    write(S::General::DefaultFolder, general_txtDefaultFolder->text());
    write(S::General::OpenLastUsedFolder, flagText(general_chkUseLastOpenedFolder->isChecked()));

    write(S::Tagging::CaseName, indexText(tagging_cboNameCase));
    write(S::Tagging::Substitutions, flagText(tagging_chkSubstitutions->isChecked()));
    write(S::Tagging::Id3v2Version, indexText(tagging_cboID3v2));

    const QString digits = rename_txtTNFormatting->text();
    const bool oneDigit = digits.size() == 1 && digits.at(0) >= u'0' && digits.at(0) <= u'9';
    write(S::Rename::CaseName, indexText(rename_cboNameCase));
    write(S::Rename::CaseExt, indexText(rename_cboExtCase));
    write(S::Rename::TracknumberFormatting, flagText(rename_chkTNFormatting->isChecked()));
    // An empty digit box is stored as "0".
    write(S::Rename::NumberOfDigits, oneDigit ? digits : QStringLiteral("0"));
    write(S::Rename::Substitutions, flagText(rename_chkSubstitutions->isChecked()));
    write(S::Rename::MergeUnallowedCharacters, flagText(rename_chkMergeUChars->isChecked()));
    write(S::Rename::TrimDiacriticalMarks, flagText(rename_chkTrimDiacritics->isChecked()));

    for (int row = 0; row < int(kDialogEntries.size()); ++row)
        write(*kDialogEntries[row].key, flagText(lstDialogs->item(row)->checkState() == Qt::Checked));
    write(S::Dialogs::PromptWhenMoreThanOne, flagText(dialogs_chkPrompt->isChecked()));
    write(S::Dialogs::SummaryWhenMoreThanOne, flagText(dialogs_chkSummary->isChecked()));

    // The journal's section comes last: files written before it had one
    // keep their order.
    write(S::Journal::Enabled, flagText(general_chkJournal->isChecked()));
    write(S::Journal::KeepRuns, QString::number(general_spnKeepRuns->value()));
    write(S::Journal::KeepMegabytes, QString::number(general_spnKeepMegabytes->value()));
    return first;
}

bool frmSettings::saveAndReport()
{
    const FileError error = saveSettings();
    if (error.ok())
        return true;
    // Shows the failure through the prompter, naming the settings file, with the dialog as parent.
    ReportSettingsWriteFailure(m_prompter, this, windowTitle(), m_ini.Filename, error);
    return false;
}

void frmSettings::cmdApply_Click()
{
    // Apply keeps the dialog open whether the write succeeded or failed.
    saveAndReport();
}

void frmSettings::cmdOK_Click()
{
    // Closing after a failed write would lose the user's choices unnoticed.
    if (saveAndReport())
        accept();
}

void frmSettings::browseForDefaultFolder()
{
    const QString folder
        = m_prompter.chooseFolder(this, tr("Default Folder"), general_txtDefaultFolder->text());
    // An empty result means the chooser was dismissed; the field keeps its text.
    if (!folder.isEmpty())
        general_txtDefaultFolder->setText(folder);
}

void frmSettings::openSubstitutions(bool tagging)
{
    if (tagging) {
        // Each manager is modal and saves its own list. The values on this dialog's pages are not
        // reloaded afterwards.
        frmSubstitutionsTagging manager(m_ini, m_prompter, this);
        manager.exec();
    } else {
        frmSubstitutionsRename manager(m_ini, m_prompter, this);
        manager.exec();
    }
}
