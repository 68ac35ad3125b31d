#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

/// Files for the command tests: small tagged MP3 files in real folders, and
/// a snapshot of a folder tree to prove that nothing changed.

/// The tags an MP3 fixture carries in its ID3v2.3 tag (empty: no frame).
struct FixtureTags {
    QString artist, title, album, track;
};

/// Writes an MP3 file at `path` (folders created): an ID3v2.3 tag with the
/// given fields, a few silent MPEG frames. Gives the path.
QString WriteTaggedMp3(const QString& path, const FixtureTags& tags = {});

/// Every file and folder below `root`: relative path -> SHA-1 of the
/// content (folders get "folder"). Equal snapshots: nothing was touched.
QMap<QString, QByteArray> TreeSnapshot(const QString& root);

/// Runs a Python script (Debian's python3, with mutagen) on `path` and gives
/// the JSON object it prints.
QJsonObject PythonJson(const char* script, const QString& path);

/// The ID3v2 version ("version") and the text frames of a file as
/// python3-mutagen reads them ("TPE1", "TIT2"..., "COMM").
QJsonObject MutagenView(const QString& path);

/// The whole content of a file ("" when it cannot be read).
QByteArray FileBytes(const QString& path);
