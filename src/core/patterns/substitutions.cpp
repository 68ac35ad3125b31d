#include "core/patterns/substitutions.h"

#include "core/settings/readsetting.h"

QString FormatSubstitutions(const SubstitutionList& list)
{
    QString text = QStringLiteral(";");
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) {
            text += kSubstitutionSeparator;
            text += kSubstitutionSeparator;
        }
        text += list.at(i).from;
        text += kSubstitutionSeparator;
        text += list.at(i).to;
    }
    return text + u';';
}

namespace {

/// Reads the stored form slot by slot. Well-formed text is the fixed sequence
/// from GS to GS GS from GS to ..., so every separator run says which texts are
/// empty; splitting at the first GS GS instead would misread a pair with an
/// empty `to` that has another pair after it.
class StoredListReader {
public:
    explicit StoredListReader(QStringView text) : m_text(text) {}

    SubstitutionList read()
    {
        SubstitutionList list;
        while (hasTextLeft()) {
            Substitution pair;
            pair.from = readFrom();
            pair.to = readTo();
            if (!pair.from.isEmpty() || !pair.to.isEmpty())
                list.append(pair);
        }
        return list;
    }

private:
    bool isSeparator(qsizetype i) const { return i < m_text.size() && m_text.at(i) == kSubstitutionSeparator; }

    bool hasTextLeft() const
    {
        for (qsizetype i = m_pos; i < m_text.size(); ++i) {
            if (m_text.at(i) != kSubstitutionSeparator)
                return true;
        }
        return false;
    }

    QString readFrom()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !isSeparator(m_pos))
            ++m_pos;
        const QString from = m_text.sliced(start, m_pos - start).toString();
        if (isSeparator(m_pos))
            ++m_pos; // the GS between from and to
        return from;
    }

    /// The `to` text runs up to the next GS GS; a single GS inside it is dropped.
    QString readTo()
    {
        QString to;
        while (m_pos < m_text.size()) {
            if (isSeparator(m_pos)) {
                if (isSeparator(m_pos + 1)) {
                    m_pos += 2;
                    break;
                }
                ++m_pos;
                continue;
            }
            to += m_text.at(m_pos++);
        }
        return to;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace

SubstitutionList ParseSubstitutions(const QString& stored)
{
    QStringView text(stored);
    if (text.startsWith(u';'))
        text = text.sliced(1);
    if (text.endsWith(u';'))
        text.chop(1);
    return StoredListReader(text).read();
}

QString ApplySubstitutions(QString value, const SubstitutionList& list)
{
    for (const Substitution& pair : list) {
        if (!pair.from.isEmpty())
            value.replace(pair.from, pair.to, Qt::CaseSensitive);
    }
    return value;
}

SubstitutionList ReadSubstitutions(clsINI& ini, const SettingKey& containerKey)
{
    return ParseSubstitutions(ReadSetting(ini, containerKey));
}
