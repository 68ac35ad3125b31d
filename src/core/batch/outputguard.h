#pragma once

#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class clsCollection;

/// Keeps the files Lorvane writes beside its tagged files (a run's log, an
/// exported list, a saved cover) off the files the user cannot lose. Make
/// one for a run once its files are loaded; the inputs must outlive it.
class OutputGuard {
public:
    /// `inputs` are the run's files, `playlistsRead` the playlists they were
    /// read from (none in the window, which reads them when it loads).
    OutputGuard(const clsCollection& inputs, QStringList playlistsRead);

    /// Why the file at `path` must not be written, or "" when it may be: it
    /// names a folder, it is one of the inputs (compared as the same file,
    /// so links and other spellings count), or it holds MP3 audio or an ID3
    /// tag. A file that is not there, or that is not a regular file (a
    /// terminal, a pipe), may be written. The refusal is one English
    /// sentence that names `path`, for result lines and messages alike.
    QString refusal(const QString& path) const;

private:
    using FileIdentity = QPair<quint64, quint64>;  // device and inode

    bool isInput(FileIdentity file) const;

    const clsCollection& m_inputs;
    QStringList m_playlistsRead;
    /// The identities of the inputs, found at the first file that needs
    /// them: a run asked for many targets stats each input once.
    mutable std::optional<QSet<FileIdentity>> m_inputIdentities;
};

/// `OutputGuard(inputs, playlistsRead).refusal(path)`, for a single output.
QString OutputRefusal(const QString& path, const clsCollection& inputs, const QStringList& playlistsRead);
