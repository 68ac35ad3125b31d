#pragma once

#include "core/tags/clsid3.h"
#include "support/mp3builder.h"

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
