/*
 * Runs the dialog that exports the file list as a text file, one line per file. The constructor
 * builds the widgets, loads the stored pattern list and the saved choice into the pattern row, and
 * checks "Selected Files" or "Whole List" from the keys it was given. Every pattern edit, pattern
 * choice and option toggle calls updateDialog, which renders the first exported item into a
 * two-line preview. Export picks a path with chooseTarget and writes it with writeList. Only after
 * a successful write does it remember the pattern and accept; every failure is reported through
 * the Prompter and leaves the dialog open.
 */
#include "ui/export/frmexporttxt.h"

#include "core/batch/outputguard.h"
#include "core/errors/errortext.h"
#include "core/export/exportfile.h"
#include "core/export/exportline.h"
#include "core/filelist/clscollection.h"
#include "core/patterns/patternlanguage.h"
#include "core/patternstore/patternsfile.h"
#include "core/settings/readsetting.h"
#include "ui/common/fieldtexts.h"
#include "ui/dialogs/prompter.h"
#include "ui/panels/fittext.h"
#include "ui/panels/patternrow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Pixels at 96 dots per inch: the window's original arrangement divided by 15.
constexpr int kWindowWidth = 355;
constexpr int kWindowHeight = 392;
// Base margin and gap in pixels; buildWindow doubles it for the top and left edges and uses it
// once for the right and bottom.
constexpr int kEdge = 8;

// Title of every message box here, built once on first use as a function-local static.
const QString& ProgramName()
{
    static const QString name = QStringLiteral("Lorvane");
    return name;
}

// Picks the text shown after a failed file operation from the error's kind.
QString FailureReason(const FileError& error)
{
    // A System error uses the platform's message for its code. If that message is empty, it falls
    // to the final line, which sends it to ErrorText, because its kind is not Other.
    if (error.kind == FileError::Kind::System) {
        const QString message = SystemErrorMessage(error.systemCode);
        if (!message.isEmpty())
            return message;
    }
    // Only Other errors carry their own description; every other kind is turned into text by
    // ErrorText.
    return error.kind == FileError::Kind::Other ? error.description : ErrorText(error);
}

// Gives the label an object name, so it can be found by name like the other controls.
QLabel* NamedLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// The key lists are copied into const members, so the dialog keeps the selection it opened with.
// The collection, settings and prompter are held by reference and must outlive the dialog.
frmExportTXT::frmExportTXT(const clsCollection& collection, const QStringList& selectedKeys,
                           const QStringList& allKeys, clsINI& ini, const QString& programFolder,
                           Prompter& prompter, QWidget* parent)
    : QDialog(parent),
      m_collection(collection),
      m_selectedKeys(selectedKeys),
      m_allKeys(allKeys),
      m_ini(ini),
      m_programFolder(programFolder),
      m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmExportTXT"));
    setWindowTitle(tr("Export"));
    // CustomizeWindowHint limits the frame to the listed hints: a title and a close button, with
    // no minimise or maximise.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    buildWindow();
    // The chosen pattern need not be in the list: then it is shown with no
    // entry selected.
    m_patternRow->choosePattern(ReadPatternList(PatternsFilePath(m_programFolder)),
                              ReadSetting(m_ini, Settings::Export::TxtSelectedPattern));
    // Runs before the toggled connection below, so checking an option here does not call
    // updateDialog before the patterns and selection are in place.
    takeSelection();

    connect(m_patternRow, &PatternRow::patternEdited, this, &frmExportTXT::updateDialog);
    connect(m_patternRow, &PatternRow::patternChosen, this, &frmExportTXT::updateDialog);
    // The choice, however it was made (keys, accessibility tools), not the click.
    connect(optSelected, &QRadioButton::toggled, this, &frmExportTXT::updateDialog);
    connect(m_patternRow, &PatternRow::addRequested, this, &frmExportTXT::addPattern);
    connect(cmdOK, &QPushButton::clicked, this, &frmExportTXT::exportList);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // First preview; showEvent repeats it once the label has its final size.
    updateDialog();
}

frmExportTXT::~frmExportTXT()
{
    // Closing with the focus in the pattern combo can still report an edit
    // from it; the selection and preview are gone by then.
    m_patternRow->disconnect(this);
}

// Lays out the caption, the option pair, the pattern row, the legend, the preview and the buttons,
// top to bottom, then fixes the window size.
void frmExportTXT::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    // Margins are left, top, right, bottom: 16, 16, 8, 8 with kEdge at 8.
    layout->setContentsMargins(kEdge * 2, kEdge * 2, kEdge, kEdge);
    layout->setSpacing(4);

    lblCaption = NamedLabel(tr("Export MP3 List To TXT"), QStringLiteral("lblCaption"), this);
    QFont bold = lblCaption->font();
    bold.setBold(true);
    lblCaption->setFont(bold);
    layout->addWidget(lblCaption);
    layout->addSpacing(kEdge);

    lblWhatExport = NamedLabel(tr("Export:"), QStringLiteral("lblWhatExport"), this);
    optSelected = new QRadioButton(tr("&Selected Files"), this);
    optSelected->setObjectName(QStringLiteral("optSelected"));
    optAll = new QRadioButton(tr("&Whole List"), this);
    optAll->setObjectName(QStringLiteral("optAll"));
    layout->addWidget(lblWhatExport);
    // Left-aligned, so that a click beside the caption does not choose one.
    layout->addWidget(optSelected, 0, Qt::AlignLeft);
    layout->addWidget(optAll, 0, Qt::AlignLeft);
    layout->addSpacing(kEdge);

    layout->addWidget(buildPatternRow());
    layout->addSpacing(kEdge);
    layout->addWidget(buildLegend());
    layout->addSpacing(kEdge);

    lblPreviewHeader = NamedLabel(tr("Preview:"), QStringLiteral("lblPreviewHeader"), this);
    lblPreview = NamedLabel(QString(), QStringLiteral("lblPreview"), this);
    lblPreview->setWordWrap(true);
    lblPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPreview->setTextFormat(Qt::PlainText);
    // Exactly two lines high, so a long preview cannot make the window taller.
    lblPreview->setFixedHeight(QFontMetrics(lblPreview->font()).lineSpacing() * 2);
    // Ignored width keeps a long unwrapped preview from widening the window through the layout's
    // minimum size.
    lblPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(lblPreviewHeader);
    layout->addWidget(lblPreview);
    layout->addSpacing(kEdge);
    // Takes up whatever height the fixed window size leaves, so the buttons stay at the bottom.
    layout->addStretch();
    layout->addWidget(buildButtonRow());
    // The design's size, wider where a larger font needs it.
    setFixedSize(qMax(kWindowWidth, layout->totalMinimumSize().width()), qMax(sizeHint().height(), kWindowHeight));
}

// The combo, "+" button and description label belong to PatternRow; they are only exposed here as
// public members.
QWidget* frmExportTXT::buildPatternRow()
{
    auto* box = new QWidget(this);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);

    lblPattern = NamedLabel(tr("&Pattern:"), QStringLiteral("lblPattern"), box);
    m_patternRow = new PatternRow(PatternPlace::ExportDialog, m_ini, box);
    cboPattern = m_patternRow->combo();
    cmdPatternAdd = m_patternRow->addButton();
    lblPatternTranslator = m_patternRow->descriptionLabel();
    // The "&P" mnemonic of the caption moves the focus to the combo.
    lblPattern->setBuddy(cboPattern);

    rows->addWidget(lblPattern);
    rows->addWidget(m_patternRow);
    return box;
}

// Builds the legend box from kExportLegend, one token and one meaning label per entry.
QGroupBox* frmExportTXT::buildLegend()
{
    fraLegend = new QGroupBox(tr("Legend"), this);
    fraLegend->setObjectName(QStringLiteral("fraLegend"));
    // Tokens go in the even columns 0, 2 and 4, and meanings in the odd ones; only the meaning
    // columns 1, 3 and 5 receive stretch, so the token columns keep their natural width.
    auto* grid = new QGridLayout(fraLegend);
    grid->setHorizontalSpacing(6);
    grid->setContentsMargins(kEdge, kEdge, kEdge, kEdge);
    grid->setVerticalSpacing(2);
    QFont bold = fraLegend->font();
    bold.setBold(true);
    // Three columns of three, filled column by column.
    for (int i = 0; i < int(kExportLegend.size()); ++i) {
        const LegendPair& pair = kExportLegend[size_t(i)];
        // For entry i = 4: row 4 % 3 = 1, column (4 / 3) * 2 = 2, so the token is at (1, 2) and
        // its meaning at (1, 3).
        const int row = i % 3;
        const int column = (i / 3) * 2;
        auto* token = NamedLabel(pair.token.toString(), QStringLiteral("lblLegendToken_%1").arg(i), fraLegend);
        token->setFont(bold);
        auto* meaning = NamedLabel(LegendText(pair.text), QStringLiteral("lblLegendMeaning_%1").arg(i), fraLegend);
        grid->addWidget(token, row, column);
        grid->addWidget(meaning, row, column + 1);
    }
    for (int column = 1; column < 6; column += 2)
        grid->setColumnStretch(column, 1);
    return fraLegend;
}

// The leading stretch pushes the two buttons to the right edge.
QWidget* frmExportTXT::buildButtonRow()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    cmdOK = new QPushButton(tr("&Export"), box);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Default button, so Enter anywhere in the dialog that does not consume it presses Export.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), box);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    row->addWidget(cmdOK);
    row->addWidget(cmdCancel);
    return box;
}

// With no selected keys, "Selected Files" is disabled and "Whole List" is checked. Otherwise
// "Selected Files" starts checked.
void frmExportTXT::takeSelection()
{
    const bool anySelected = !m_selectedKeys.isEmpty();
    optSelected->setEnabled(anySelected);
    (anySelected ? optSelected : optAll)->setChecked(true);
}

// Rebuilds the pattern description and the preview of the first line the export would write.
void frmExportTXT::updateDialog()
{
    const QString pattern = m_patternRow->pattern();
    m_patternRow->updateDescription();

    // The key list follows the option checked at this moment, so toggling it changes which item is
    // previewed.
    const QStringList keys = ExportItemKeys(optSelected->isChecked(), m_selectedKeys, m_allKeys);
    // A key the collection no longer holds gives null here, and the preview stays empty.
    const clsID3* first = keys.isEmpty() ? nullptr : m_collection.item(keys.first());
    const QString line = first ? ExportLine(pattern, *first) : QString();
    // Two lines of room: a longer line is cut, and shown whole in the tool tip.
    lblPreview->setText(FitWrappedTextToBox(line, lblPreview->contentsRect().size(), lblPreview->fontMetrics()));
    // The tool tip always holds the full line, even when the label shows a shortened one.
    lblPreview->setToolTip(line);
}

// Calls the base first, so the label is laid out at its shown size before the preview is fitted to
// it.
void frmExportTXT::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The description is cut to the label's final width.
    updateDialog();
}

// Handles "+": adds the pattern through the editor callback and stores the list.
void frmExportTXT::addPattern()
{
    // With no editor set, PatternRow receives an empty function; the header states that "+" then
    // adds nothing.
    const FileError error = m_patternRow->addPattern(m_patternEditor, m_programFolder);
    if (error)
        m_prompter.inform(this, ProgramName(),
                          tr("The pattern list could not be saved: %1").arg(FailureReason(error)),
                          QMessageBox::Warning);
    // Refresh and signal run whether the save failed or not, because the row's patterns may have
    // changed either way.
    updateDialog();
    Q_EMIT patternListChanged();
}

// Returns the path to write, or "" when the user cancelled or declined to replace a file.
QString frmExportTXT::chooseTarget()
{
    // The suggested folder is either the last used folder or the configured default, depending on
    // the "open last used folder" flag.
    const QString folder = ReadFlag(m_ini, Settings::General::OpenLastUsedFolder)
        ? ReadSetting(m_ini, Settings::System::LastDirectory)
        : ReadSetting(m_ini, Settings::General::DefaultFolder);
    const QString chosen = m_prompter.chooseSaveFile(this, tr("Save As"),
                                                     QDir(folder).filePath(WithTxtExtension(tr("New List"))),
                                                     {tr("Text Files (*.txt)")});
    // An empty answer from the chooser means it was cancelled.
    if (chosen.isEmpty())
        return {};
    // When WithTxtExtension changes the chosen name, the result can name a different file; the
    // check below covers only that case.
    const QString path = WithTxtExtension(chosen);
    // The chooser asked before replacing the name it was given; the added
    // extension names another file, which must not be replaced unasked.
    if (path != chosen && QFileInfo::exists(path)
        && !m_prompter.askYesNo(this, tr("Confirm Save As"),
                                tr("%1 already exists.\nDo you want to replace it?")
                                    .arg(QFileInfo(path).fileName())))
        return {};
    return path;
}

// Returns true only after the file was written. Both a refusal and a write error show a message
// and return false.
bool frmExportTXT::writeList(const QString& path)
{
    if (const QString refusal = OutputRefusal(path, m_collection, {}); !refusal.isEmpty()) {
        m_prompter.inform(this, ProgramName(), tr("The list was not exported: %1").arg(refusal),
                          QMessageBox::Warning);
        return false;
    }
    // Keys are taken again from the current option, so the file matches what the preview showed.
    const QStringList keys = ExportItemKeys(optSelected->isChecked(), m_selectedKeys, m_allKeys);
    QList<const clsID3*> files;
    files.reserve(keys.size());
    for (const QString& key : keys) {
        // Keys without an item in the collection are skipped instead of written as empty lines.
        if (const clsID3* tag = m_collection.item(key))
            files.append(tag);
    }
    // Uses the pattern as currently typed, not the saved one.
    const FileError error = WriteExportFile(path, m_patternRow->pattern(), files);
    if (!error)
        return true;
    // Shown as Critical, unlike a refusal, which is only a Warning; the path uses the platform's
    // separators.
    m_prompter.inform(this, ProgramName(),
                      tr("The list could not be exported to %1: %2")
                          .arg(QDir::toNativeSeparators(path), FailureReason(error)),
                      QMessageBox::Critical);
    return false;
}

// Runs when Export is clicked. Any failure returns without closing, so the user can pick another
// path or pattern.
void frmExportTXT::exportList()
{
    const QString path = chooseTarget();
    // An empty path covers both a cancelled chooser and a declined replacement; writeList has
    // already reported its own failures.
    if (path.isEmpty() || !writeList(path))
        return;
    // The pattern is remembered only after a successful write, so a failed export leaves the
    // stored choice unchanged.
    m_patternRow->rememberPattern();
    m_prompter.inform(this, ProgramName(), tr("List successfully exported."),
                      QMessageBox::Information);
    accept();
}
