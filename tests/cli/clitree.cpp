#include "clitree.h"

#include "support/mp3builder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

QString WriteTaggedMp3(const QString& path, const FixtureTags& tags)
{
    QList<Mp3Builder::Frame> frames;
    const std::pair<const char*, const QString*> fields[] = {
        {"TPE1", &tags.artist}, {"TIT2", &tags.title}, {"TALB", &tags.album}, {"TRCK", &tags.track}};
    for (const auto& [id, value] : fields)
        if (!value->isEmpty())
            frames.append(Mp3Builder::TextFrame(id, *value, Mp3Builder::Utf16));
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    EXPECT_TRUE(Mp3Builder::WriteFile(path, Mp3Builder::Id3v2Tag(frames, {.padding = 256})
                                                + Mp3Builder::SilentMpegFrames(4)))
        << path.toStdString();
    return path;
}

QMap<QString, QByteArray> TreeSnapshot(const QString& root)
{
    QMap<QString, QByteArray> snapshot;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        snapshot.insert(base.relativeFilePath(path),
                        info.isDir() ? QByteArray("folder")
                                     : QCryptographicHash::hash(FileBytes(path), QCryptographicHash::Sha1).toHex());
    }
    return snapshot;
}

QJsonObject MutagenView(const QString& path)
{
    static const char* const script = R"(
import sys, json
from mutagen.id3 import ID3
tags = ID3(sys.argv[1], translate=False)
out = {"version": tags.version[1]}
for frame in tags.values():
    if frame.FrameID.startswith("T"):
        out[frame.FrameID] = str(frame.text[0])
    elif frame.FrameID == "COMM":
        out["COMM"] = frame.text[0]
print(json.dumps(out))
)";
    return PythonJson(script, path);
}

QJsonObject PythonJson(const char* script, const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
