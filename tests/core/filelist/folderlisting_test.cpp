#include "core/filelist/folderlisting.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The listing order is the case-blind comparison, ties broken by a plain one;
// the quick path for ASCII names must give exactly that order.
TEST(FolderNameLess, AgreesWithTheCaseBlindComparison)
{
    const QStringList names = {
        u""_s, u"a"_s, u"A"_s, u"ab"_s, u"aB"_s, u"Ab"_s, u"b"_s, u"_x"_s, u"Zed"_s, u"zed"_s, u"[1]"_s,
        u"`q"_s, u"{q"_s, u"10 b"_s, u"9 a"_s, u"kelvin"_s, u"\u212Aelvin"_s, u"Ärger"_s, u"ärger"_s,
        u"arger"_s, u"\U0001F600"_s, u"a\U0001F600"_s, u"a~"_s, u"a\x7f"_s, u"ß"_s, u"ss"_s,
    };
    for (const QString& a : names) {
        for (const QString& b : names) {
            const int order = QString::compare(a, b, Qt::CaseInsensitive);
            const bool expected = order != 0 ? order < 0 : a < b;
            EXPECT_EQ(FolderNameLess(a, b), expected) << a.toStdString() << " < " << b.toStdString();
        }
    }
}
