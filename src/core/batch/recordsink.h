#pragma once

#include "core/errors/fileerror.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringView>

/// Where a batch run writes its record, one line at a time: the record file
/// of the GUI, standard output and a log file for the command line.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    /// Writes one line with its line end and hands it on at once (flushed).
    /// False when it could not be written.
    virtual bool writeLine(QStringView line) = 0;
};

/// Writes the lines as UTF-8 to an open device, each followed by `lineEnd`.
/// A file device is flushed after every line, or with `flushIntervalMs`
/// above 0 at most that often (and by `flush()`): a pipe or a file read by
/// another program gets the lines in bursts, for a write per burst instead
/// of one per line.
class DeviceRecordSink : public RecordSink {
public:
    explicit DeviceRecordSink(QIODevice& device, QByteArray lineEnd = QByteArrayLiteral("\r\n"),
                              int flushIntervalMs = 0);
    bool writeLine(QStringView line) override;
    /// Hands on what is buffered; false when it could not be written.
    bool flush();

private:
    QIODevice& m_device;
    QByteArray m_lineEnd;
    int m_flushIntervalMs;
    QElapsedTimer m_sinceFlush;
};

/// Hands every line to several sinks; a line counts as written only when
/// every sink took it.
class TeeRecordSink : public RecordSink {
public:
    void add(RecordSink& sink) { m_sinks.append(&sink); }
    bool writeLine(QStringView line) override;

private:
    QList<RecordSink*> m_sinks;
};

/// The name of a run's record file.
inline const QString kRecordFileName = QStringLiteral("tempsummary.bak");

/// A record file: UTF-8, each line ended with CR LF and flushed as it is
/// written, so that what was done is on disk even if the program ends.
class RecordFile : public RecordSink {
public:
    /// Creates "tempsummary.bak" in the program folder, replacing an earlier
    /// one. Where that folder cannot take it, the record goes to a new file
    /// with a unique name in the system's temporary folder instead (never a
    /// fixed name there, which another user could have planted); `path()`
    /// tells where it went. The error is the program folder's when both fail.
    FileError createInProgramFolder(const QString& programFolder);
    /// Creates the file at `path`, replacing an existing one (a log). A
    /// symbolic link is followed unless another user made it in a shared
    /// folder (see `FollowLinks`).
    FileError create(const QString& path);

    bool writeLine(QStringView line) override;
    void close() { m_file.close(); }
    bool isOpen() const { return m_file.isOpen(); }
    /// The file's full path once created.
    QString path() const { return m_path; }

private:
    QFile m_file;
    QString m_path;
};
