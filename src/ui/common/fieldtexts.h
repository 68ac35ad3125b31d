#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The window shows some texts that the core keeps in its tables (the field
// table's captions, the token legends) as plain English. They are looked up
// in the translation where they are shown, one translation context for each
// kind. The translation tools cannot read the core's tables, so each kind
// also has its list of source texts here, marked for them.

/// The file list's first and last column captions, which name no field.
inline constexpr QStringView kFileNameColumnCaption = u"File name";
inline constexpr QStringView kPathColumnCaption = u"Path";

/// A file list column caption ("File name", a field's column caption,
/// "Path") as the window shows it: translated in context "FileListColumns".
QString ColumnCaptionText(QStringView english);

/// A tag panel label of the field table ("&Artist:", ...) as the window shows
/// it: translated in context "TagPanel", mnemonic included.
QString PanelCaptionText(QStringView english);

/// A label of the pattern editor's preview of the field table ("Artist:",
/// ...) as the window shows it: translated in context "PatternPreview".
QString PreviewCaptionText(QStringView english);

/// The explanation of a token in a legend ("Folder separator", "Artist",
/// "File Name", ...) as the window shows it: translated in context
/// "PatternLegend".
QString LegendText(QStringView english);

/// The source texts marked for translation, in the order of their tables:
/// the column captions from "File name" to "Path", the tag panel labels, the
/// pattern editor's preview labels, and the legend texts (the tagging
/// legend's, then those only the export legend has).
QStringList MarkedColumnCaptions();
QStringList MarkedPanelCaptions();
QStringList MarkedPreviewCaptions();
QStringList MarkedLegendTexts();
