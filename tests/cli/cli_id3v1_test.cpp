#include "clitree.h"
#include "support/clirunner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The ID3v1 tag of a file as mutagen, which reads it as ISO-8859-1, sees it.
QJsonObject MutagenID3v1(const QString& path)
{
    static const char* const script = R"(
import sys, json
from mutagen.id3 import ParseID3v1
data = open(sys.argv[1], "rb").read()[-128:]
frames = ParseID3v1(data)
print(json.dumps({key: str(frame.text[0]) for key, frame in frames.items()}))
)";
    return PythonJson(script, path);
}

} // namespace

TEST(CliID3v1, OtherReadersSeeThePunctuationAndTheTrackOfACount)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = WriteTaggedMp3(folder.filePath(u"a.mp3"_s), {u"Artist"_s, u"Old"_s, u"Album"_s, u"5"_s});
    const CliResult result = RunCli({u"tag"_s, u"--title"_s, u"Live \u2013 \u201COne\u201D\u2026"_s, u"--track"_s,
                                     u"03/12"_s, u"--artist"_s, u"Bj\u00F6rk"_s, path},
                                    folder.filePath(u"config"_s));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    const QJsonObject v1 = MutagenID3v1(path);
    EXPECT_EQ(v1[u"TIT2"].toString(), u"Live - \"One\"..."_s);
    EXPECT_EQ(v1[u"TPE1"].toString(), u"Bj\u00F6rk"_s);
    EXPECT_EQ(v1[u"TRCK"].toString(), u"3"_s);
    // The ID3v2 tag keeps the text as it was typed.
    EXPECT_EQ(MutagenView(path)[u"TIT2"].toString(), u"Live \u2013 \u201COne\u201D\u2026"_s);
}
