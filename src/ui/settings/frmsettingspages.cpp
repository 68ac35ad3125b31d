// The construction of the settings dialog's pages and button row; what the
// controls do lives in frmsettings.cpp.
#include "ui/settings/frmsettings.h"

#include "ui/settings/digitbox.h"
#include "ui/settings/gradientlabel.h"
#include "ui/widgets/linklabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same pointer with its own type, so a widget can be created
// and named in one expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

/// A page: its header label on top, then its controls, then free space.
QVBoxLayout* pageLayout(QWidget* page, GradientLabel* header)
{
    auto* layout = new QVBoxLayout(page);
    // Zero margins keep each page flush inside the stacked widget; the header is followed by 4 px
    // of space.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addSpacing(4);
    return layout;
}

QComboBox* caseList(QWidget* parent, const char* name)
{
    // The stored case settings are positions in this list (0 for "don't change" through 3 for
    // "Mixed Case"), so the order of these entries fixes what stored numbers mean. translate()
    // with the "frmSettings" context uses the same catalog entries as the class's tr().
    auto* list = named(new QComboBox(parent), name);
    list->addItems({QCoreApplication::translate("frmSettings", "(don't change)"),
                    QCoreApplication::translate("frmSettings", "UPPER CASE"),
                    QCoreApplication::translate("frmSettings", "lower case"),
                    QCoreApplication::translate("frmSettings", "Mixed Case")});
    return list;
}

/// A link on its own line, indented under the check box it belongs to.
QHBoxLayout* indented(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    // The 20 px indent matches the one in front of the Number Of Digits row.
    row->addSpacing(20);
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

QWidget* frmSettings::buildGeneralPage()
{
    auto* page = named(new QWidget, "pctOptions_0");
    // showPageOf finds this page by this tag, so it must equal the General bar key.
    page->setProperty("Tag", QStringLiteral("LIST_GENERAL"));
    general_lblHeader = named(new GradientLabel(tr("General"), page), "general_lblHeader");
    QVBoxLayout* layout = pageLayout(page, general_lblHeader);

    general_fraDefaultFolder = named(new QGroupBox(tr("Default Folder"), page), "general_fraDefaultFolder");
    general_txtDefaultFolder = named(new QLineEdit(general_fraDefaultFolder), "general_txtDefaultFolder");
    general_cmdBrowseForDefaultFolder
        = named(new QPushButton(QStringLiteral("..."), general_fraDefaultFolder), "general_cmdBrowseForDefaultFolder");
    // The button shows only "...", so the name tells screen readers what it picks.
    general_cmdBrowseForDefaultFolder->setAccessibleName(tr("Default Folder"));
    general_txtDefaultFolder->setAccessibleName(tr("Default Folder"));
    // Keeps Enter going to OK, the dialog's default button, even while the "..." button has focus.
    general_cmdBrowseForDefaultFolder->setAutoDefault(false);
    // Fits four dots plus 16 px, so the button scales with the font.
    general_cmdBrowseForDefaultFolder->setFixedWidth(general_cmdBrowseForDefaultFolder->fontMetrics().horizontalAdvance(
                                                         QStringLiteral("...."))
                                                     + 16);
    general_chkUseLastOpenedFolder = named(new QCheckBox(tr("Use Last Opened Folder"), general_fraDefaultFolder),
                                           "general_chkUseLastOpenedFolder");

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(general_txtDefaultFolder, 1);
    folderRow->addWidget(general_cmdBrowseForDefaultFolder);
    // This layout is installed on the group box; the folder row sits above the check box.
    auto* frame = new QVBoxLayout(general_fraDefaultFolder);
    frame->addLayout(folderRow);
    frame->addWidget(general_chkUseLastOpenedFolder);

    layout->addWidget(general_fraDefaultFolder);
    layout->addWidget(buildUndoGroup(page));
    layout->addStretch();
    return page;
}

QGroupBox* frmSettings::buildUndoGroup(QWidget* page)
{
    general_fraUndo = named(new QGroupBox(tr("Undo"), page), "general_fraUndo");
    general_chkJournal
        = named(new QCheckBox(tr("Keep an undo journal of every run"), general_fraUndo), "general_chkJournal");
    general_lblKeepRuns = named(new QLabel(tr("Runs kept:"), general_fraUndo), "general_lblKeepRuns");
    general_spnKeepRuns = named(new QSpinBox(general_fraUndo), "general_spnKeepRuns");
    // At least one run is always kept.
    general_spnKeepRuns->setRange(1, 9999);
    general_lblKeepRuns->setBuddy(general_spnKeepRuns);
    general_lblKeepMegabytes
        = named(new QLabel(tr("Megabytes kept:"), general_fraUndo), "general_lblKeepMegabytes");
    general_spnKeepMegabytes = named(new QSpinBox(general_fraUndo), "general_spnKeepMegabytes");
    // loadValues caps the stored megabytes at this 999999 maximum.
    general_spnKeepMegabytes->setRange(1, 999999);
    general_lblKeepMegabytes->setBuddy(general_spnKeepMegabytes);
    // The box's own line edit takes the focus: it carries the name too.
    const auto nameBox = [](QSpinBox* box, const QString& name) {
        box->setAccessibleName(name);
        // findChild may find no line edit; then only the box itself carries the name.
        if (auto* edit = box->findChild<QLineEdit*>())
            edit->setAccessibleName(name);
    };
    nameBox(general_spnKeepRuns, tr("Runs kept"));
    nameBox(general_spnKeepMegabytes, tr("Megabytes kept"));

    auto* grid = new QGridLayout(general_fraUndo);
    // The check box spans all three columns. Column 2 takes the spare width, so the labels and
    // boxes stay packed to the left.
    grid->addWidget(general_chkJournal, 0, 0, 1, 3);
    grid->addWidget(general_lblKeepRuns, 1, 0);
    grid->addWidget(general_spnKeepRuns, 1, 1);
    grid->addWidget(general_lblKeepMegabytes, 2, 0);
    grid->addWidget(general_spnKeepMegabytes, 2, 1);
    grid->setColumnStretch(2, 1);
    return general_fraUndo;
}

QWidget* frmSettings::buildTaggingPage()
{
    auto* page = named(new QWidget, "pctOptions_1");
    page->setProperty("Tag", QStringLiteral("LIST_TAGGING"));
    tagging_lblHeader = named(new GradientLabel(tr("Tagging Mode"), page), "tagging_lblHeader");
    QVBoxLayout* layout = pageLayout(page, tagging_lblHeader);

    tagging_lblDummyLabels1 = named(new QLabel(tr("ID3v2 Version:"), page), "tagging_lblDummyLabels_1");
    // Left empty here; the constructor adds the two version entries once the page exists.
    tagging_cboID3v2 = named(new QComboBox(page), "tagging_cboID3v2");
    tagging_lblDummyLabels1->setBuddy(tagging_cboID3v2);
    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(tagging_lblDummyLabels1);
    versionRow->addWidget(tagging_cboID3v2);
    versionRow->addStretch();
    layout->addLayout(versionRow);
    layout->addSpacing(8);

    tagging_dummylabel = named(new QLabel(tr("Preset settings"), page), "tagging_dummylabel");
    // Copies the label's current font, so only the weight changes.
    QFont bold = tagging_dummylabel->font();
    bold.setBold(true);
    tagging_dummylabel->setFont(bold);
    layout->addWidget(tagging_dummylabel);

    tagging_fraChangeCase = named(new QGroupBox(tr("Change Tag Case"), page), "tagging_fraChangeCase");
    // Parented to the group box, which lays it out alone at full width.
    tagging_cboNameCase = caseList(tagging_fraChangeCase, "tagging_cboNameCase");
    auto* frame = new QHBoxLayout(tagging_fraChangeCase);
    frame->addWidget(tagging_cboNameCase, 1);
    layout->addWidget(tagging_fraChangeCase);

    tagging_chkSubstitutions = named(new QCheckBox(tr("Enable Substitutions"), page), "tagging_chkSubstitutions");
    tagging_lblManageSubstitutions
        = named(new LinkLabel(tr("Manage Substitutions"), page), "tagging_lblManageSubstitutions");
    layout->addWidget(tagging_chkSubstitutions);
    layout->addLayout(indented(tagging_lblManageSubstitutions));
    layout->addStretch();
    return page;
}

QWidget* frmSettings::buildRenamePage()
{
    auto* page = named(new QWidget, "pctOptions_2");
    // Must equal the Renaming bar key, for showPageOf.
    page->setProperty("Tag", QStringLiteral("LIST_RENAME"));
    rename_lblHeader = named(new GradientLabel(tr("Rename Mode"), page), "rename_lblHeader");
    QVBoxLayout* layout = pageLayout(page, rename_lblHeader);

    rename_fraChangeCase = named(new QGroupBox(tr("Change Case"), page), "rename_fraChangeCase");
    rename_lblDummyLabels[0] = named(new QLabel(tr("File Name:"), rename_fraChangeCase), "rename_lblDummyLabels_0");
    rename_cboNameCase = caseList(rename_fraChangeCase, "rename_cboNameCase");
    rename_lblDummyLabels[1] = named(new QLabel(tr("Extension:"), rename_fraChangeCase), "rename_lblDummyLabels_1");
    rename_cboExtCase = caseList(rename_fraChangeCase, "rename_cboExtCase");
    rename_lblDummyLabels[0]->setBuddy(rename_cboNameCase);
    rename_lblDummyLabels[1]->setBuddy(rename_cboExtCase);
    auto* cases = new QGridLayout(rename_fraChangeCase);
    cases->addWidget(rename_lblDummyLabels[0], 0, 0);
    cases->addWidget(rename_cboNameCase, 0, 1);
    cases->addWidget(rename_lblDummyLabels[1], 1, 0);
    cases->addWidget(rename_cboExtCase, 1, 1);
    cases->setColumnStretch(1, 1);
    layout->addWidget(rename_fraChangeCase);

    rename_chkTNFormatting
        = named(new QCheckBox(tr("Track Number Zero-Formatting"), page), "rename_chkTNFormatting");
    dummyLabel = named(new QLabel(tr("Number Of Digits:"), page), "dummyLabel");
    rename_txtTNFormatting = named(new DigitBox(page), "rename_txtTNFormatting");
    // Wide enough for one "0" plus 16 px, since the box holds at most one digit.
    rename_txtTNFormatting->setFixedWidth(rename_txtTNFormatting->fontMetrics().horizontalAdvance(u'0') + 16);
    dummyLabel->setBuddy(rename_txtTNFormatting);
    auto* digitsRow = new QHBoxLayout;
    // Indents the digits row under its check box, matching the indent of the substitution links.
    digitsRow->addSpacing(20);
    digitsRow->addWidget(dummyLabel);
    digitsRow->addWidget(rename_txtTNFormatting);
    digitsRow->addStretch();
    layout->addWidget(rename_chkTNFormatting);
    layout->addLayout(digitsRow);

    rename_chkTrimDiacritics
        = named(new QCheckBox(tr("Trim Diacritical Marks"), page), "rename_chkTrimDiacritics");
    rename_chkMergeUChars = named(
        new QCheckBox(tr("Merge Unallowed Characters (e.g., \"x /// y\" -> \"x _ y\")"), page),
        "rename_chkMergeUChars");
    rename_chkSubstitutions = named(new QCheckBox(tr("Enable Substitutions"), page), "rename_chkSubstitutions");
    rename_lblManageSubstitutions
        = named(new LinkLabel(tr("Manage Substitutions"), page), "rename_lblManageSubstitutions");
    layout->addWidget(rename_chkTrimDiacritics);
    layout->addWidget(rename_chkMergeUChars);
    layout->addWidget(rename_chkSubstitutions);
    layout->addLayout(indented(rename_lblManageSubstitutions));
    layout->addStretch();
    return page;
}

QWidget* frmSettings::buildDialogsPage()
{
    auto* page = named(new QWidget, "pctOptions_3");
    // Must equal the Dialogs bar key, for showPageOf.
    page->setProperty("Tag", QStringLiteral("LIST_DIALOGS"));
    dialogs_lblHeader = named(new GradientLabel(tr("Dialogs"), page), "dialogs_lblHeader");
    QVBoxLayout* layout = pageLayout(page, dialogs_lblHeader);

    // Starts empty; the constructor adds one checkable row per dialog entry.
    lstDialogs = named(new QListWidget(page), "lstDialogs");
    // Reuses the header's translated text as the list's accessible name.
    lstDialogs->setAccessibleName(dialogs_lblHeader->text());
    lstDialogs->setSelectionMode(QAbstractItemView::SingleSelection);
    // Stretch factor 1 gives the list all of the page's spare height.
    layout->addWidget(lstDialogs, 1);

    dialogs_chkPrompt = named(
        new QCheckBox(tr("Show Action Prompt Only When Processing More Than 1 File"), page), "dialogs_chkPrompt");
    dialogs_chkSummary = named(new QCheckBox(tr("Show Summary Only When Processing More Than 1 File"), page),
                               "dialogs_chkSummary");
    layout->addWidget(dialogs_chkPrompt);
    layout->addWidget(dialogs_chkSummary);
    return page;
}

QWidget* frmSettings::buildButtons()
{
    auto* row = named(new QWidget(this), "pctButtons");
    cmdOK = named(new QPushButton(tr("&OK"), row), "cmdOK");
    cmdApply = named(new QPushButton(tr("&Apply"), row), "cmdApply");
    cmdCancel = named(new QPushButton(tr("&Cancel"), row), "cmdCancel");
    // Enter presses OK. Apply and Cancel do not become the default when they take focus.
    cmdOK->setDefault(true);
    cmdApply->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(cmdOK);
    layout->addWidget(cmdApply);
    layout->addWidget(cmdCancel);
    return row;
}

void frmSettings::buildListBar()
{
    lbrMenu = named(new QListWidget(this), "lbrMenu");
    lbrMenu->setAccessibleName(tr("Pages"));
    // Icon mode with a top-to-bottom flow and no wrapping gives one column of icon-over-caption
    // cells that cannot be dragged.
    lbrMenu->setViewMode(QListView::IconMode);
    lbrMenu->setFlow(QListView::TopToBottom);
    lbrMenu->setMovement(QListView::Static);
    lbrMenu->setResizeMode(QListView::Adjust);
    lbrMenu->setWrapping(false);
    lbrMenu->setIconSize(QSize(32, 32));
    // These 84×64 and 90 values are the design's; fitListBarToCaptions replaces them each time the
    // bar is filled.
    lbrMenu->setGridSize(QSize(84, 64));
    lbrMenu->setSpacing(2);
    lbrMenu->setSelectionMode(QAbstractItemView::SingleSelection);
    lbrMenu->setFixedWidth(90);
    // The fixed width leaves no room for a horizontal scroll bar.
    lbrMenu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar's background is the window's face, like a bar of buttons.
    lbrMenu->setBackgroundRole(QPalette::Window);
    lbrMenu->viewport()->setBackgroundRole(QPalette::Window);
}
