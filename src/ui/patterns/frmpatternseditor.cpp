/*
 * Runs a modal dialog where the user types a tagging or rename pattern, with a token legend and a
 * live preview on one file of the collection. `showAdd` and `showEdit` reparent the dialog, then
 * `prepare` clears the result, checks the preview key, takes one settings snapshot and loads the
 * text without firing the change handler. Each later edit enables OK by whether the text is empty
 * and reruns the preview. Tagging applies the pattern and the manual values to a copy of the
 * file's tag; rename computes the new path. `done` keeps the text only on acceptance, so both show
 * methods return an empty string otherwise.
 */
#include "ui/patterns/frmpatternseditor.h"

#include "ui/common/fieldtexts.h"
#include "ui/common/icons.h"
#include "ui/patterns/patternwidgets.h"

#include "core/filelist/clscollection.h"
#include "core/patterns/patternlanguage.h"
#include "core/patterns/renameonefile.h"
#include "core/tags/clsid3.h"
#include "core/tags/tagfields.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The preview shows the listed fields, in the order of the manual values.
const QString& ListedFieldText(const clsID3& tag, int row)
{
    // `row` must lie within `kListedFields`; callers loop up to the count of `lblTagsValues`,
    // which `buildPreview` fills with one label per listed field.
    return tag.*kListedFields[size_t(row)]->member;
}

/// A path in a read-only box: its end (the file name) in sight, the whole
/// path in the tool tip when the box is too narrow for it.
void ShowPathInBox(QLineEdit& box, const QString& path)
{
    box.setText(path);
    box.setToolTip(path);
    // Putting the cursor at the end scrolls a long path so its file name is what stays in view.
    box.setCursorPosition(int(path.size()));
}

QString IndexedName(const char* name, int index)
{
    // For example, `IndexedName("lblHelpS", 4)` gives "lblHelpS_4".
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

} // namespace

PatternEditorDialog::PatternEditorDialog(PatternKind kind, const PatternDialogContext& context, QWidget* owner)
    : QDialog(owner), m_kind(kind), m_context(context)
{
    setObjectName(kind == PatternKind::Tagging ? QStringLiteral("frmPatternsTaggingAdd")
                                               : QStringLiteral("frmPatternsRenameAdd"));
    SetFixedDialogStyle(*this);
    setWindowTitle(tr("Add/Edit Pattern"));
    setWindowIcon(LorvaneIcon(IconName::PatternEditor));

    auto* layout = new QVBoxLayout(this);
    // With a fixed-size constraint the dialog follows its layout, so hiding the preview frame in
    // `prepare` shrinks the window instead of leaving a gap.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(new PatternBanner(
        kind == PatternKind::Tagging ? tr("Tagging Pattern") : tr("Rename Pattern"),
        tr("Type the pattern; the preview shows what it does."), this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    lblDummy = new QLabel(tr("Pattern:"), this);
    lblDummy->setObjectName(QStringLiteral("lblDummy"));
    txtFS = new QLineEdit(this);
    txtFS->setObjectName(QStringLiteral("txtFS"));
    txtFS->setMinimumWidth(400);
    lblDummy->setBuddy(txtFS);
    body->addWidget(lblDummy);
    body->addWidget(txtFS);
    layout->addLayout(body);

    // These create `fraLegend` and `fraPreview`, so they must run before those frames are added
    // below; `makePathBox` also needs `fraPreview` to exist already.
    buildLegend();
    buildPreview();
    body->addWidget(fraLegend);
    body->addWidget(fraPreview);

    cmdOK = new QPushButton(tr("Add"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 4, 8, 0);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtFS, &QLineEdit::textChanged, this, &PatternEditorDialog::onTextChanged);
    // `prepare` sets this again from the starting text on each showing.
    cmdOK->setEnabled(false);
}

void PatternEditorDialog::buildLegend()
{
    fraLegend = new QGroupBox(tr("Legend"), this);
    fraLegend->setObjectName(QStringLiteral("fraLegend"));
    auto* grid = new QGridLayout(fraLegend);
    grid->setHorizontalSpacing(10);
    QFont bold = font();
    bold.setBold(true);
    // Three columns of three pairs: "/", "%ar", "%ti" | "%al", "%d", "%tn" | "%c", "%g", "%ig".
    for (int i = 0; i < int(kTaggingLegend.size()); ++i) {
        const LegendPair& pair = kTaggingLegend[size_t(i)];
        auto* token = new QLabel(pair.token.toString(), fraLegend);
        token->setObjectName(IndexedName("lblHelpS", i));
        token->setFont(bold);
        auto* text = new QLabel(LegendText(pair.text), fraLegend);
        text->setObjectName(IndexedName("lblHelpD", i));
        // Entry i goes to row i % 3, with its token in column (i / 3) * 2 and its text in the next
        // column; for example, i = 4 lands in row 1, columns 2 and 3, and i = 8 in row 2, columns
        // 4 and 5.
        grid->addWidget(token, i % 3, (i / 3) * 2);
        grid->addWidget(text, i % 3, (i / 3) * 2 + 1);
        lblHelpS.append(token);
        lblHelpD.append(text);
        // The rename pattern has no "ignore" token.
        if (m_kind == PatternKind::Rename && pair.token == Tokens::kIgnore) {
            token->hide();
            text->hide();
        }
    }
    // Only the description columns 1, 3 and 5 take spare width, which keeps each token next to its
    // text.
    for (int column = 1; column < 6; column += 2)
        grid->setColumnStretch(column, 1);
}

QLineEdit* PatternEditorDialog::makePathBox(const QString& name)
{
    auto* box = new QLineEdit(fraPreview);
    box->setObjectName(name);
    box->setReadOnly(true);
    QPalette palette = box->palette();
    // Giving the box the button colour as its background makes it look unlike the editable pattern
    // field.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
    return box;
}

void PatternEditorDialog::buildPreview()
{
    fraPreview = new QGroupBox(tr("Preview"), this);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    auto* grid = new QGridLayout(fraPreview);
    grid->setColumnStretch(1, 1);
    QFont bold = font();
    bold.setBold(true);

    int row = 0;
    const auto addPathRow = [&](QLabel*& label, QLineEdit*& box, const QString& caption,
                                const char* labelName, const char* boxName) {
        label = new QLabel(caption, fraPreview);
        label->setObjectName(QLatin1String(labelName));
        box = makePathBox(QLatin1String(boxName));
        label->setBuddy(box);
        // The caption spans both columns and the box sits on the next row, so each path row uses
        // two grid rows.
        grid->addWidget(label, row, 0, 1, 2);
        grid->addWidget(box, row + 1, 0, 1, 2);
        row += 2;
    };

    // Tagging shows the file name above the tag values, while rename shows the current and new
    // names below them; `txtNewFile` is created only for rename, and only the rename branch of
    // `updatePreview` uses it.
    if (m_kind == PatternKind::Tagging)
        addPathRow(lblFile, txtFile, tr("File Name:"), "lblFile", "txtFile");
    for (int i = 0; i < int(kListedFields.size()); ++i) {
        auto* name = new QLabel(PreviewCaptionText(kListedFields[size_t(i)]->window.previewCaption), fraPreview);
        name->setObjectName(IndexedName("lblTags", i));
        name->setFont(bold);
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* value = new QLabel(fraPreview);
        value->setObjectName(IndexedName("lblTagsValues", i));
        value->setTextFormat(Qt::PlainText);
        value->setMinimumWidth(300);
        grid->addWidget(name, row, 0);
        grid->addWidget(value, row, 1);
        lblTags.append(name);
        lblTagsValues.append(value);
        ++row;
    }
    if (m_kind == PatternKind::Rename) {
        addPathRow(lblFile, txtFile, tr("Current File Name:"), "lblFile", "txtFile");
        addPathRow(lblNewFile, txtNewFile, tr("New File Name:"), "lblNewFile", "txtNewFile");
    }
}

QString PatternEditorDialog::showAdd(QWidget* owner, const QString& previewKey, const QString& initialPattern)
{
    // Passing the current flags matters because `setParent` with only a parent would reset them
    // and drop the dialog's window type.
    if (owner != parentWidget())
        setParent(owner, windowFlags());
    prepare(false, previewKey, initialPattern);
    exec();
    return m_result;
}

QString PatternEditorDialog::showEdit(QWidget* owner, const QString& previewKey, const QString& pattern)
{
    if (owner != parentWidget())
        setParent(owner, windowFlags());
    prepare(true, previewKey, pattern);
    exec();
    return m_result;
}

void PatternEditorDialog::prepare(bool editMode, const QString& previewKey, const QString& pattern)
{
    m_result.clear();
    // A key with no tag object counts as no key, so the preview frame is hidden and nothing is
    // previewed.
    m_previewKey = m_context.collection.item(previewKey) ? previewKey : QString();
    cmdOK->setText(editMode ? tr("OK") : tr("Add"));

    // One settings snapshot serves every keystroke's preview.
    if (!m_previewKey.isEmpty()) {
        if (m_kind == PatternKind::Tagging)
            m_taggingSettings = TaggingSettings::read(m_context.ini);
        else
            m_renameSettings = RenameSettings::read(m_context.ini);
    }

    // Setting the text would otherwise fire `onTextChanged` and run a preview before `txtFile` and
    // the settings are ready; the preview runs explicitly at the end instead.
    const QSignalBlocker blocker(txtFS);
    txtFS->setText(pattern);
    txtFS->selectAll();
    txtFS->setFocus();
    cmdOK->setEnabled(!pattern.isEmpty());

    fraPreview->setVisible(!m_previewKey.isEmpty());
    if (m_previewKey.isEmpty())
        return;
    // `m_previewKey` is non-empty only when the lookup above found a tag for it.
    clsID3& tag = *m_context.collection.item(m_previewKey);
    ShowPathInBox(*txtFile, tag.Filename());
    // In rename mode the tag values do not depend on the pattern, so they are shown once here; in
    // tagging mode `updateTaggingPreview` fills them on each edit.
    if (m_kind == PatternKind::Rename)
        showCurrentTags(tag);
    updatePreview();
}

void PatternEditorDialog::onTextChanged(const QString& text)
{
    cmdOK->setEnabled(!text.isEmpty());
    updatePreview();
}

void PatternEditorDialog::updatePreview()
{
    // The key is looked up again on each edit, and nothing is done while no preview file is set.
    clsID3* tag = m_previewKey.isEmpty() ? nullptr : m_context.collection.item(m_previewKey);
    if (!tag)
        return;
    if (m_kind == PatternKind::Tagging) {
        updateTaggingPreview(*tag);
        return;
    }
    QString resultLine;
    ShowPathInBox(*txtNewFile, RenameOneFile(*tag, txtFS->text(), true, m_renameSettings, resultLine));
}

void PatternEditorDialog::updateTaggingPreview(const clsID3& tag)
{
    // The preview works on a copy: the list's tag object keeps the file's
    // values, and each keystroke starts from them, not from the last preview.
    clsID3 preview = tag;
    // The manual values are fetched on each edit, so the preview follows the combos as they
    // currently stand.
    const ManualValues manual = m_context.currentManualValues();
    TagOneFile(preview, manual, txtFS->text(), TagOneFileSwitches::preview(), m_taggingSettings);

    const QColor normal = palette().color(QPalette::ButtonText);
    for (int i = 0; i < int(lblTagsValues.size()); ++i) {
        const QString value = ListedFieldText(preview, i);
        // A field is marked when it differs from what the manual value alone
        // would give: "< clear >" an empty field, "< default >" the field on disk.
        const QString expected = ManualValue(manual[size_t(i)], ListedFieldText(tag, i));
        const QColor colour = value == expected ? normal : PatternHighlightColour();
        lblTagsValues[i]->setText(value);
        SetLabelColour(*lblTags[i], colour);
        SetLabelColour(*lblTagsValues[i], colour);
    }
}

void PatternEditorDialog::showCurrentTags(const clsID3& tag)
{
    for (int i = 0; i < int(lblTagsValues.size()); ++i)
        lblTagsValues[i]->setText(ListedFieldText(tag, i));
}

void PatternEditorDialog::done(int r)
{
    // Only an accepted dialog stores its text; `prepare` has already emptied `m_result`, so a
    // cancelled or closed dialog returns an empty string.
    if (r == QDialog::Accepted)
        m_result = txtFS->text();
    QDialog::done(r);
}
