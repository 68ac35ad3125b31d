// The stored form of a substitution list, read from any text.
//   - the list read holds no separator and no pair whose two texts are empty;
//   - formatting it and reading that again gives the same list;
//   - a list built from the input (pairs cut at line feeds and tabs) comes
//     back unchanged through its stored form, once separators and empty
//     pairs are left out of it;
//   - pairs that replace a text by itself change no value.
#include "fuzzfile.h"

#include "core/patterns/substitutions.h"

namespace {

void checkWellFormed(const SubstitutionList& list)
{
    for (const Substitution& pair : list) {
        if (pair.from.isEmpty() && pair.to.isEmpty())
            __builtin_trap();
        if (pair.from.contains(kSubstitutionSeparator) || pair.to.contains(kSubstitutionSeparator))
            __builtin_trap();
    }
}

// Pairs "from \t to" on lines, as a dialog might hand them over.
SubstitutionList buildList(const QString& text)
{
    SubstitutionList list;
    for (QString line : text.split(u'\n')) {
        line.remove(kSubstitutionSeparator);
        const qsizetype tab = line.indexOf(u'\t');
        Substitution pair{tab < 0 ? line : line.left(tab), tab < 0 ? QString() : line.mid(tab + 1)};
        if (!pair.from.isEmpty() || !pair.to.isEmpty())
            list.append(pair);
    }
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const SubstitutionList parsed = ParseSubstitutions(text);
    checkWellFormed(parsed);
    if (ParseSubstitutions(FormatSubstitutions(parsed)) != parsed)
        __builtin_trap();

    const SubstitutionList built = buildList(text);
    if (ParseSubstitutions(FormatSubstitutions(built)) != built)
        __builtin_trap();

    SubstitutionList identity;
    for (const Substitution& pair : built)
        identity.append({pair.from, pair.from});
    if (ApplySubstitutions(text, identity) != text)
        __builtin_trap();
    return 0;
}
