#include "cliprocess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
    return file.fileName();
}

} // namespace

TEST(CliInfo, JsonGivesEveryKeyWithItsType)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = writeFile(dir, u"ü.mp3"_s, 1234);

    const CliResult result = RunCliPlain({u"info"_s, u"--json"_s, path});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QList<QVariantMap> objects = JsonLines(result.out);
    ASSERT_EQ(objects.size(), 1) << result.out.toStdString();
    const QVariantMap& info = objects[0];
    const QList<std::pair<QString, int>> keys = {
        {u"path"_s, QMetaType::QString},       {u"frame_found"_s, QMetaType::Bool},
        {u"mpeg_version"_s, QMetaType::QString}, {u"mpeg_layer"_s, QMetaType::Double},
        {u"channel_mode"_s, QMetaType::QString}, {u"frequency"_s, QMetaType::Double},
        {u"bitrate"_s, QMetaType::Double},     {u"encoding"_s, QMetaType::QString},
        {u"length"_s, QMetaType::Double},      {u"id3v1_version"_s, QMetaType::Double},
        {u"id3v2_version"_s, QMetaType::Double}, {u"file_size"_s, QMetaType::Double},
    };
    EXPECT_EQ(info.size(), keys.size());
    for (const auto& [key, type] : keys) {
        ASSERT_TRUE(info.contains(key)) << key.toStdString();
        // JSON has one number type; whole numbers come back as qlonglong.
        const int got = info.value(key).typeId() == QMetaType::LongLong ? int(QMetaType::Double)
                                                                        : info.value(key).typeId();
        EXPECT_EQ(got, type) << key.toStdString();
    }
    EXPECT_EQ(info.value(u"path"_s).toString(), path);
    EXPECT_EQ(info.value(u"file_size"_s).toLongLong(), 1234);
    EXPECT_FALSE(info.value(u"frame_found"_s).toBool());
}

TEST(CliInfo, TextGivesTheDialogsCaptionsAndFileSizes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<std::pair<qint64, QString>> sizes = {
        {999, u"999 b (0 MB)"_s},
        {1000, u"1,000 b (0 MB)"_s},
        {1234567, u"1,234,567 b (1.18 MB)"_s},
        {1572864, u"1,572,864 b (1.5 MB)"_s},
    };
    for (const auto& [size, text] : sizes) {
        const QString path = writeFile(dir, u"f%1.mp3"_s.arg(size), size);
        const CliResult result = RunCliPlain({u"info"_s, path});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QStringList lines = result.out.split(u'\n');
        ASSERT_EQ(lines.size(), 10) << result.out.toStdString();
        EXPECT_EQ(lines[0], path);
        EXPECT_EQ(lines[1], u"File Size: "_s + text);
        const QStringList captions = {u"Length: "_s, u"Version: "_s, u"BitRate: "_s, u"SampleRate: "_s,
                                      u"Channel Mode: "_s, u"ID3v1: "_s, u"ID3v2: "_s};
        for (qsizetype i = 0; i < captions.size(); ++i)
            EXPECT_TRUE(lines[i + 2].startsWith(captions[i])) << lines[i + 2].toStdString();
    }
}

TEST(CliInfo, WarnsAboutAMissingFileAndExitsOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = writeFile(dir, u"a.mp3"_s, 10);
    const CliResult result = RunCliPlain({u"info"_s, u"--json"_s, dir.filePath(u"gone.mp3"_s), path});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(JsonLines(result.out).size(), 1);
    EXPECT_TRUE(result.err.contains(dir.filePath(u"gone.mp3"_s))) << result.err.toStdString();
}
