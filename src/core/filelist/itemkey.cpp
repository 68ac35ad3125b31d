#include "core/filelist/itemkey.h"

QString ItemKeyOf(qint64 number)
{
    // Written digit by digit into one allocation: a key is made per loaded file.
    if (number < 0 || number > 9999999)
        return u'K' + QString::number(number).rightJustified(7, u'0');
    QString key(8, Qt::Uninitialized);
    QChar* digits = key.data();
    digits[0] = u'K';
    for (int i = 7; i >= 1; --i) {
        digits[i] = QChar(char16_t(u'0' + number % 10));
        number /= 10;
    }
    return key;
}

qint64 ItemKeyNumber(QStringView key)
{
    if (key.size() < 8 || key.front() != u'K')
        return -1;
    const QStringView digits = key.mid(1);
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return -1;
    // Only the padded spelling names an entry: "K00000001" is not K0000001.
    if (digits.size() > 7 && digits.front() == u'0')
        return -1;
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    return ok ? number : -1;
}
