/*
 * Builds one pattern row from per-place parts and keeps its "+" button and description line in
 * step with the combo's text. Each PlaceParts entry supplies the control names, the accessible
 * name, the setting key and the describer for one PatternPlace. The builders must run combo first,
 * because the button takes its side from the combo's height. Every text change goes through
 * followText, which updates "+" and the description, and then emits a signal. The setters block
 * the combo's own signals while filling it, so the owner gets one patternEdited carrying the final
 * text.
 */
#include "ui/panels/patternrow.h"

#include "core/export/exportline.h"
#include "core/patterns/patternlanguage.h"
#include "core/patternstore/patternsfile.h"
#include "core/settings/readsetting.h"
#include "ui/panels/fittext.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

/// What differs between the three places.
struct PlaceParts {
    const char* comboName;
    const char* addName;
    const char* descriptionName;
    const SettingKey* chosenKey;
    /// The combo's name for screen readers (no label names it).
    const char* comboAccessibleName;
    QString (*describe)(const QString& pattern);
    /// The export dialog's row: a tool button 5 pixels from the combo, rows
    /// 4 pixels apart, no inline completion.
    bool inDialog;
};

// Indexed by the enum's value, so the array's order must match PatternPlace's: tag panel, rename
// panel, export dialog.
const PlaceParts& PartsOf(PatternPlace place)
{
    // The accessible names are only marked here; buildCombo translates them with tr(), whose
    // "PatternRow" context matches the mark.
    static const PlaceParts parts[] = {
        {"cboTaggingPattern", "cmdTaggingPatternAdd", "lblTagPatternPrev", &Settings::Tagging::SelectedPattern,
         QT_TRANSLATE_NOOP("PatternRow", "Tagging Pattern"), DescribePattern, false},
        {"cboRenamePattern", "cmdRenamePatternAdd", "lblRenamePatternPrev", &Settings::Rename::SelectedPattern,
         QT_TRANSLATE_NOOP("PatternRow", "Rename Pattern"), DescribePattern, false},
        {"cboPattern", "cmdPatternAdd", "lblPatternTranslator", &Settings::Export::TxtSelectedPattern,
         QT_TRANSLATE_NOOP("PatternRow", "Pattern"), ExportPatternDescription, true},
    };
    return parts[static_cast<int>(place)];
}

constexpr int kDialogAddButtonGap = 5;
constexpr int kDialogRowGap = 4;

} // namespace

PatternRow::PatternRow(PatternPlace place, clsINI& ini, QWidget* parent)
    : QWidget(parent), m_place(place), m_ini(ini)
{
    const bool inDialog = PartsOf(place).inDialog;
    buildCombo(inDialog);
    buildAddButton(inDialog);
    buildDescription(inDialog);

    auto* comboRow = new QHBoxLayout;
    if (inDialog) {
        comboRow->setSpacing(kDialogAddButtonGap);
        comboRow->addWidget(m_combo, 1);
        comboRow->addWidget(m_add, 0, Qt::AlignTop);
    } else {
        comboRow->addWidget(m_combo, 1);
        comboRow->addWidget(m_add);
    }
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    if (inDialog)
        rows->setSpacing(kDialogRowGap);
    rows->addLayout(comboRow);
    rows->addWidget(m_description);

    connect(m_combo, &QComboBox::editTextChanged, this, [this] {
        followText();
        Q_EMIT patternEdited(pattern());
    });
    // activated fires only when the user picks an entry, so patternChosen stays apart from typed
    // changes.
    connect(m_combo, &QComboBox::activated, this, [this] {
        followText();
        Q_EMIT patternChosen(pattern());
    });
    connect(m_add, &QAbstractButton::clicked, this, &PatternRow::addRequested);
}

PatternRow::~PatternRow()
{
    // The combo's line edit reports losing the focus while it is deleted,
    // and a text that matches an entry then becomes a pick: not for a row
    // that is going away.
    m_combo->disconnect(this);
}

void PatternRow::buildCombo(bool inDialog)
{
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QString::fromLatin1(PartsOf(m_place).comboName));
    m_combo->setAccessibleName(tr(PartsOf(m_place).comboAccessibleName));
    m_combo->setEditable(true);
    // The typed text is the pattern: Enter adds no entry.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    if (inDialog) {
        // No inline completion that would change what the user types.
        m_combo->setCompleter(nullptr);
        // Ignored lets the dialog's layout set the combo's width, whatever the entries' lengths.
        m_combo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    } else {
        // Sized for at least 8 characters rather than for the longest entry, so a long pattern
        // does not widen the panel.
        m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_combo->setMinimumContentsLength(8);
    }
}

void PatternRow::buildAddButton(bool inDialog)
{
    if (inDialog) {
        auto* button = new QToolButton(this);
        button->setText(QStringLiteral("+"));
        m_add = button;
    } else {
        m_add = new QPushButton(QStringLiteral("+"), this);
    }
    m_add->setObjectName(QString::fromLatin1(PartsOf(m_place).addName));
    m_add->setToolTip(tr("Add Current Pattern To List"));
    // "+" says nothing to a screen reader; the tip does.
    m_add->setAccessibleName(m_add->toolTip());
    // A square as high as the combo.
    const int side = m_combo->sizeHint().height();
    m_add->setFixedSize(side, side);
}

void PatternRow::buildDescription(bool inDialog)
{
    m_description = new QLabel(this);
    m_description->setObjectName(QString::fromLatin1(PartsOf(m_place).descriptionName));
    if (inDialog) {
        m_description->setTextFormat(Qt::PlainText);
    } else {
        m_description->setContentsMargins(3, 0, 0, 0);
        m_description->setMinimumWidth(1);
    }
    // The text is cut to the width the row gets, never the other way round.
    m_description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The filter cuts the description again whenever the label is resized, since the cut depends
    // on its width.
    m_description->installEventFilter(this);
}

void PatternRow::fill(const QStringList& patterns)
{
    // Clearing first makes fill replace the whole list; every caller blocks the combo's signals
    // around it.
    m_combo->clear();
    m_combo->addItems(patterns);
}

void PatternRow::setPatterns(const QStringList& patterns, const QString& chosen)
{
    {
        // Blocked so that clearing and setting the text emit no intermediate editTextChanged; the
        // single followText and patternEdited below report the final text.
        const QSignalBlocker quiet(m_combo);
        fill(patterns);
        m_combo->setEditText(chosen);
    }
    followText();
    Q_EMIT patternEdited(pattern());
}

void PatternRow::choosePattern(const QStringList& patterns, const QString& chosen)
{
    {
        const QSignalBlocker quiet(m_combo);
        fill(patterns);
        if (chosen.isEmpty()) {
            m_combo->setCurrentIndex(0);
        } else {
            // Exact and case-sensitive: with the entry "Title" only, a chosen "title" finds -1, so
            // no entry is current and "title" becomes the text.
            const int index = m_combo->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
            m_combo->setCurrentIndex(index);
            if (index < 0)
                m_combo->setEditText(chosen);
        }
    }
    followText();
    Q_EMIT patternEdited(pattern());
}

QString PatternRow::pattern() const
{
    return m_combo->currentText();
}

QStringList PatternRow::patterns() const
{
    QStringList entries;
    entries.reserve(m_combo->count());
    for (int i = 0; i < m_combo->count(); ++i)
        entries.append(m_combo->itemText(i));
    return entries;
}

int PatternRow::patternPosition() const
{
    // MatchFixedString without MatchCaseSensitive ignores letter case: entries "a" and "B" with
    // the text "b" give index 1, so position 2.
    const int index = m_combo->findText(pattern(), Qt::MatchFixedString);
    return index < 0 ? 0 : index + 1;
}

void PatternRow::setComboEnabled(bool enabled)
{
    m_combo->setEnabled(enabled);
}

void PatternRow::updateDescription()
{
    ShowFittedText(*m_description, PartsOf(m_place).describe(pattern()));
}

void PatternRow::rememberPattern()
{
    WriteSetting(m_ini, *PartsOf(m_place).chosenKey, pattern());
}

FileError PatternRow::addPattern(const PatternEditor& editor, const QString& programFolder)
{
    const QString text = pattern();
    // With no editor, added stays empty, so nothing is written and only the text is remembered.
    const QString added = editor ? editor(text) : QString();
    FileError error;
    if (!added.isEmpty()) {
        {
            const QSignalBlocker quiet(m_combo);
            m_combo->addItem(added);
            // Adding to an empty list would make the new entry the text.
            m_combo->setEditText(text);
        }
        // Written only when an entry was added; otherwise error stays default-constructed.
        error = WritePatternList(PatternsFilePath(programFolder), patterns());
    }
    rememberPattern();
    // Refreshes "+" and the description against a list that may now hold a new entry.
    followText();
    return error;
}

void PatternRow::followText()
{
    // Enabled only while PatternListContains finds the text nowhere among the entries.
    m_add->setEnabled(!PatternListContains(patterns(), pattern()));
    updateDescription();
}

bool PatternRow::eventFilter(QObject* watched, QEvent* event)
{
    // ShowFittedText cuts to the label's current contents width, so each resize needs a fresh cut.
    if (watched == m_description && event->type() == QEvent::Resize)
        updateDescription();
    return QWidget::eventFilter(watched, event);
}
