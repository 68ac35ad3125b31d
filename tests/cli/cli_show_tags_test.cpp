#include "cliprocess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tags written by mutagen, an independent writer, in the ID3v2 version given.
const char* const kMutagenScript = R"(
import sys
from mutagen.id3 import ID3, TPE1, TIT2, TALB, TDRC, TRCK, COMM, TCON, TCOM, TOPE, TCOP, TENC
path, version = sys.argv[1], int(sys.argv[2])
tags = ID3()
tags.add(TPE1(encoding=3, text="Zoë Ωmega"))
tags.add(TIT2(encoding=3, text="Snow ☃ Man"))
tags.add(TALB(encoding=3, text="Αλμπουμ"))
tags.add(TDRC(encoding=3, text="2001-05-06"))
tags.add(TRCK(encoding=3, text="3/12"))
tags.add(COMM(encoding=3, lang="eng", desc="", text="first comment"))
tags.add(TCON(encoding=3, text="Rock"))
tags.add(TCOM(encoding=3, text="Композитор"))
tags.add(TOPE(encoding=3, text="Original"))
tags.add(TCOP(encoding=3, text="© 2001"))
tags.add(TENC(encoding=3, text="LAME"))
tags.save(path, v2_version=version)
)";

// Line breaks as other taggers write them: LF.
const char* const kLineBreakScript = R"(
import sys
from mutagen.id3 import ID3, TIT2, COMM
tags = ID3()
tags.add(TIT2(encoding=3, text="two\nlines"))
tags.add(COMM(encoding=1, lang="eng", desc="", text="first line\nsecond line\n\nlast"))
tags.save(sys.argv[1], v2_version=3)
)";

// A file of `name` in `dir` with no audio, tagged by `script` (arguments: the
// path, then `arguments`); "" when either fails.
QString fileTaggedByMutagen(const QTemporaryDir& dir, const QString& name, const char* script,
                            const QStringList& arguments = {})
{
    const QString path = dir.filePath(name);
    QFile audio(path);
    if (!audio.open(QIODevice::WriteOnly))
        return {};
    audio.write(QByteArray(2000, '\0'));
    audio.close();
    QProcess python;
    python.start(u"/usr/bin/python3"_s, QStringList{u"-c"_s, QString::fromUtf8(script), path} + arguments);
    python.waitForFinished(60000);
    const bool ok = python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    EXPECT_TRUE(ok) << python.readAllStandardError().toStdString();
    return ok ? path : QString();
}

} // namespace

TEST(CliShowTags, JsonCarriesTagsWrittenByAnotherProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int version : {3, 4}) {
        const QString path = fileTaggedByMutagen(dir, u"Ünïcode ☃ v2.%1.mp3"_s.arg(version), kMutagenScript,
                                                 {QString::number(version)});
        ASSERT_FALSE(path.isEmpty());

        const CliResult result = RunCliPlain({u"show"_s, u"--json"_s, path});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QList<QVariantMap> objects = JsonLines(result.out);
        ASSERT_EQ(objects.size(), 1) << result.out.toStdString();
        const QVariantMap expected = {
            {u"path"_s, path},
            {u"artist"_s, u"Zoë Ωmega"_s},
            {u"title"_s, u"Snow ☃ Man"_s},
            {u"album"_s, u"Αλμπουμ"_s},
            {u"year"_s, u"2001"_s},
            {u"track_number"_s, u"3/12"_s},
            {u"comments"_s, u"first comment"_s},
            {u"genre"_s, u"Rock"_s},
            {u"composer"_s, u"Композитор"_s},
            {u"original_artist"_s, u"Original"_s},
            {u"copyright"_s, u"© 2001"_s},
            {u"encoded_by"_s, u"LAME"_s},
        };
        EXPECT_EQ(objects[0], expected) << "ID3v2." << version << ": " << result.out.toStdString();
    }
}

// The file holds LF and every other reader prints LF; so does show. The text
// line keeps one line: each line break is one space.
TEST(CliShowTags, LineBreaksPrintAsTheFileHoldsThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = fileTaggedByMutagen(dir, u"breaks.mp3"_s, kLineBreakScript);
    ASSERT_FALSE(path.isEmpty());

    const CliResult json = RunCliPlain({u"show"_s, u"--json"_s, path});
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QList<QVariantMap> objects = JsonLines(json.out);
    ASSERT_EQ(objects.size(), 1) << json.out.toStdString();
    EXPECT_EQ(objects[0].value(u"title"_s).toString(), u"two\nlines"_s);
    EXPECT_EQ(objects[0].value(u"comments"_s).toString(), u"first line\nsecond line\n\nlast"_s);

    const CliResult text = RunCliPlain({u"show"_s, path});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_EQ(text.out, path + u" | title: two lines | comment: first line second line  last\n"_s);
}
