#pragma once

#include "core/errors/errortext.h"
#include "core/tags/clsid3.h"
#include "support/mp3builder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A temporary folder for MP3 fixtures, and the tag object of a file
/// written there.
class TagFixture {
public:
    /// Writes the bytes as a file in the folder and returns its path.
    QString write(QByteArrayView bytes, const QString& name = QStringLiteral("fixture.mp3"))
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(Mp3Builder::WriteFile(path, bytes));
        return path;
    }

    /// The tag object of a file holding the bytes, read through `Filename`.
    clsID3 read(QByteArrayView bytes)
    {
        clsID3 tag;
        tag.setFilename(write(bytes));
        return tag;
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

/// Writes the object's tags into its file as the window does (`revision` 0:
/// ID3v2.3, 1: 2.4), keeping the frames of other fields; a failure fails
/// the test with its message.
inline bool UpdateTags(clsID3& tag, int revision)
{
    FileError error;
    const bool ok = tag.UpdateID3Tags(revision, false, &error);
    EXPECT_TRUE(ok) << ErrorText(error).toStdString();
    return ok;
}

/// The JSON object a Python script prints about the file at `path` (its one
/// argument), for scripts that read the file with mutagen, an independent
/// ID3 implementation.
inline QJsonObject MutagenJson(const char* script, const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}
