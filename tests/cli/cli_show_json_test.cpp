#include "cliprocess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Texts that a JSON writer must escape or encode with care.
const QString kAwkward = u"q\"uote \\back\x01\b\f\t\x1f\x7f \U0001F600 \u2028 \uFFFF end"_s;

const char* const kMutagenScript = R"(
import sys
from mutagen.id3 import ID3, TPE1, TIT2, TALB, COMM
path, text = sys.argv[1], sys.argv[2]
tags = ID3()
tags.add(TPE1(encoding=3, text=text))
tags.add(TIT2(encoding=1, text=text))
tags.add(TALB(encoding=3, text="line one\nline two"))
tags.add(COMM(encoding=3, lang="eng", desc="", text="\U0001F3B5"))
tags.save(path, v2_version=4)
)";

// Reads JSON lines strictly (raw control characters refused) and gives each
// object back as [keys in order, values in order], all escaped to ASCII.
const char* const kStrictReader = R"(
import sys, json
for line in sys.stdin.read().split("\n"):
    if line:
        pairs = json.loads(line, strict=True, object_pairs_hook=lambda p: p)
        print(json.dumps([[k for k, v in pairs], [v for k, v in pairs]], ensure_ascii=True))
)";

bool runPython(const char* script, const QStringList& arguments, const QByteArray& input, QByteArray* output)
{
    QProcess python;
    python.start(u"/usr/bin/python3"_s, QStringList{u"-c"_s, QString::fromUtf8(script)} + arguments);
    python.write(input);
    python.closeWriteChannel();
    python.waitForFinished(60000);
    if (output)
        *output = python.readAllStandardOutput();
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace

TEST(CliShowJson, EscapesQuotesControlsAndKeepsEveryCharacter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"name \"q\" \\ \t\n\x01\x7f \U0001F600.mp3"_s);
    QFile audio(path);
    ASSERT_TRUE(audio.open(QIODevice::WriteOnly));
    audio.write(QByteArray(500, '\0'));
    audio.close();
    ASSERT_TRUE(runPython(kMutagenScript, {path, kAwkward}, {}, nullptr));

    const CliResult result = RunCliPlain({u"show"_s, u"--json"_s, path});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    QByteArray parsed;
    ASSERT_TRUE(runPython(kStrictReader, {}, result.out.toUtf8(), &parsed)) << result.out.toStdString();
    const QJsonArray objects = QJsonDocument::fromJson(QByteArray("[") + parsed.trimmed().replace('\n', ',') + "]")
                                   .array();
    ASSERT_EQ(objects.size(), 1) << parsed.toStdString();
    const QJsonArray keys = objects[0].toArray()[0].toArray();
    const QJsonArray values = objects[0].toArray()[1].toArray();
    EXPECT_EQ(keys.toVariantList(),
              (QVariantList{u"path"_s, u"artist"_s, u"title"_s, u"album"_s, u"year"_s, u"track_number"_s,
                            u"comments"_s, u"genre"_s, u"composer"_s, u"original_artist"_s, u"copyright"_s,
                            u"encoded_by"_s}));
    ASSERT_EQ(values.size(), 12);
    EXPECT_EQ(values[0].toString(), path);
    EXPECT_EQ(values[1].toString(), kAwkward);
    EXPECT_EQ(values[2].toString(), kAwkward);
    EXPECT_EQ(values[3].toString(), u"line one\nline two"_s);
    EXPECT_EQ(values[6].toString(), u"\U0001F3B5"_s);
    EXPECT_EQ(values[11].toString(), u""_s);
}
