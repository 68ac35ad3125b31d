#pragma once

#include "ui/runs/panelsfixture.h"
#include "support/mp3builder.h"
#include "ui/runs/runpresenter.h"

#include <QFile>
#include <QStringList>

#include <functional>

namespace panels_test {

/// A progress view that records what the run showed and can pause or abort
/// after a given file.
class RecordingView : public RunProgressView {
public:
    QStringList files;
    QStringList newPaths;
    QList<qsizetype> progress;
    int begun = 0;
    int ended = 0;
    bool paused = false;
    bool aborting = false;
    /// Called after each file with the number done; may set the flags.
    std::function<void(qsizetype done)> afterProgress;
    /// Called when a file is shown, with the number shown so far; may set the flags.
    std::function<void(qsizetype shown)> afterFileShown;

    void begin(RunKind, qsizetype) override { ++begun; }
    void setFile(const QString& path) override
    {
        files.append(path);
        if (afterFileShown)
            afterFileShown(files.size());
    }
    void setNewPath(const QString& path) override { newPaths.append(path); }
    void setProgress(qsizetype done, qsizetype) override
    {
        progress.append(done);
        if (afterProgress)
            afterProgress(done);
    }
    bool isPaused() const override { return paused; }
    bool abortRequested() const override { return aborting; }
    void end() override { ++ended; }
};

/// A small real MP3 file: an ID3v2.3 tag with artist and title, silent audio,
/// an ID3v1 tag.
inline bool WriteTaggedMp3(const QString& path, const QString& artist, const QString& title)
{
    const QByteArray bytes =
        Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TPE1", artist), Mp3Builder::TextFrame("TIT2", title)})
        + Mp3Builder::SilentMpegFrames(4)
        + Mp3Builder::Id3v1Tag({.title = title.toLatin1(), .artist = artist.toLatin1()});
    return Mp3Builder::WriteFile(path, bytes);
}

/// The lines of a text file without their CR LF ends.
inline QStringList LinesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace panels_test
