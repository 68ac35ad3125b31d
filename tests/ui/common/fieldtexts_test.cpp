// The texts the window takes from the core's tables: the lists marked for the
// translation tools hold exactly the tables' texts, and the shown texts are
// looked up under their context.
#include "ui/common/fieldtexts.h"

#include "core/patterns/patternlanguage.h"
#include "core/tags/tagfields.h"
#include "ui/support/markingtranslator.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList columnCaptionsOfTable()
{
    QStringList captions{kFileNameColumnCaption.toString()};
    for (const TagFieldRow* row : kListedFields)
        captions.append(row->window.columnCaption.toString());
    captions.append(kPathColumnCaption.toString());
    return captions;
}

QStringList panelCaptionsOfTable()
{
    QStringList captions;
    for (const TagFieldRow* row : kListedFields)
        captions.append(row->window.panelCaption.toString());
    return captions;
}

QStringList previewCaptionsOfTable()
{
    QStringList captions;
    for (const TagFieldRow* row : kListedFields)
        captions.append(row->window.previewCaption.toString());
    return captions;
}

// The tagging legend's texts, then those only the export legend has.
QStringList legendTextsOfTables()
{
    QStringList texts;
    for (const auto& legend : {kTaggingLegend, kExportLegend}) {
        for (const LegendPair& pair : legend) {
            if (!texts.contains(pair.text.toString()))
                texts.append(pair.text.toString());
        }
    }
    return texts;
}

} // namespace

TEST(FieldTexts, MarkedListsHoldExactlyTheTablesTexts)
{
    struct Case {
        const char* kind;
        QStringList marked;
        QStringList ofTables;
    };
    const QList<Case> cases = {
        {"column captions", MarkedColumnCaptions(), columnCaptionsOfTable()},
        {"panel captions", MarkedPanelCaptions(), panelCaptionsOfTable()},
        {"preview captions", MarkedPreviewCaptions(), previewCaptionsOfTable()},
        {"legend texts", MarkedLegendTexts(), legendTextsOfTables()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.marked, c.ofTables) << c.kind;
}

TEST(FieldTexts, ShownTextsAreLookedUpInTheirContext)
{
    const MarkingTranslator translation;
    EXPECT_EQ(ColumnCaptionText(u"Tracknumber"), MarkingTranslator::marked("FileListColumns", u"Tracknumber"_s));
    EXPECT_EQ(PanelCaptionText(u"T&rack#:"), MarkingTranslator::marked("TagPanel", u"T&rack#:"_s));
    EXPECT_EQ(PreviewCaptionText(u"Track n.:"), MarkingTranslator::marked("PatternPreview", u"Track n.:"_s));
    EXPECT_EQ(LegendText(u"Folder separator"), MarkingTranslator::marked("PatternLegend", u"Folder separator"_s));
}

TEST(FieldTexts, WithoutTranslationTheEnglishTextIsShown)
{
    EXPECT_EQ(ColumnCaptionText(u"File name"), u"File name"_s);
    EXPECT_EQ(PanelCaptionText(u"Gen&re:"), u"Gen&re:"_s);
    EXPECT_EQ(LegendText(u"Track Number"), u"Track Number"_s);
}
