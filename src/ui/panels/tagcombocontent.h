#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class clsCollection;
class clsID3;

/// The entries of one of the tag panel's seven value combos and the entry it
/// shows.
struct TagComboContent {
    QStringList entries;  ///< "< default >", "< clear >" (translated), then the distinct values
    int current = 0;      ///< index of the entry shown
};

/// The combo of field `index` (0 Artist .. 6 Genre) for the files of `keys`:
/// the two special entries, then each non-empty value in key order unless an
/// entry equal to it without regard to letter case is already there. Shows
/// "< clear >" when no file has a value, the value when there is one, and
/// "< default >" otherwise. Keys without a tag object are passed over.
TagComboContent TagComboContentFor(int index, const QStringList& keys, const clsCollection& collection);
/// The same for the tag objects of a selection, in its order.
TagComboContent TagComboContentFor(int index, const std::vector<const clsID3*>& tags);
/// The tag objects of `keys`, in their order; keys without one are passed over.
std::vector<const clsID3*> TagsOfKeys(const QStringList& keys, const clsCollection& collection);

/// The two special entries as the window shows them, in its language.
QString ManualDefaultText();
QString ManualClearText();

/// What a combo's text asks of the run: the special entries, shown
/// translated, become the run's own "< default >" and "< clear >" (typed in
/// English they are these already); any other text is a value.
QString ManualValueOfComboText(const QString& text);
