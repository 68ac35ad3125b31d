#pragma once

#include <QList>
#include <QString>

class clsINI;
struct SettingKey;

/// One substitution: every occurrence of `from` in a value becomes `to`.
/// Neither text holds the separator GS (code 29); either may be empty.
struct Substitution {
    QString from;
    QString to;

    bool operator==(const Substitution&) const = default;
};

/// An ordered list of substitutions; the order is the order of application.
using SubstitutionList = QList<Substitution>;

/// The separator of the stored form: the ASCII group separator.
inline constexpr QChar kSubstitutionSeparator{char16_t(29)};

/// The stored form of a list: the pairs as from GS to, joined by GS GS, the
/// whole enclosed in ";" so that the store keeps blanks at its two ends.
/// The empty list is ";;".
QString FormatSubstitutions(const SubstitutionList& list);

/// The list of a stored form. One ";" is dropped at each end; pairs whose two
/// texts are empty are skipped; GS left over at the end is ignored. Any text
/// gives a list: a malformed one gives what its pairs can be read as.
SubstitutionList ParseSubstitutions(const QString& stored);

/// The value after every substitution of the list in order, each working on
/// the result of the one before: occurrences found left to right, exact and
/// case-sensitive, without overlap and not inside text just put in. An empty
/// `from` changes nothing.
QString ApplySubstitutions(QString value, const SubstitutionList& list);

/// The list stored under a "substitutions_container" key.
SubstitutionList ReadSubstitutions(clsINI& ini, const SettingKey& containerKey);
