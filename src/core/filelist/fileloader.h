#pragma once

#include "core/errors/fileerror.h"
#include "core/filelist/clscollection.h"
#include "core/filelist/hashedpath.h"
#include "core/filelist/tagreadahead.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

/// What one load did.
struct LoadReport {
    /// A folder or playlist that could not be read, and why.
    struct Unreadable {
        QString path;
        FileError error;
    };

    int added = 0;
    int duplicates = 0;                ///< files already in the collection
    /// Folders and playlists skipped, playlist lines that can be no path
    /// (one entry each, under the playlist's path), and paths given to `load`
    /// that are neither a file nor a folder (a FIFO, a device).
    QList<Unreadable> unreadable;
    QStringList playlists;             ///< the playlists opened, as cleaned paths
    QStringList undecodableNames;      ///< names that are not UTF-8, shown with U+FFFD
    QStringList missing;               ///< paths given to `load` that do not exist
    /// Recovery copies of interrupted writes that another user made in a
    /// folder listed: neither used nor removed, and the files they name are
    /// not written while they wait.
    QStringList foreignRecoveryCopies;
    bool stopped = false;              ///< the stop check ended the load early
};

/// Puts MP3 files into a collection: single files, folders with all their
/// subfolders, and M3U/M3U8 playlists. Every path is made absolute and
/// cleaned before the duplicate test; a file already in the collection is
/// skipped. A folder or playlist that cannot be read is skipped and reported
/// and the load goes on; a playlist is expanded once per load even when
/// playlists name each other. Folders list their files (sorted without
/// regard to letter case) before their subfolders, depth first; folders that
/// are symbolic links are not followed. Use one loader for one load.
///
/// The tags of the next files are read on other threads while earlier files
/// are filed; files are still filed, reported and counted one by one in
/// load order on the caller's thread, and the stop check is asked between
/// any two of them. A stop drops the files read ahead but not yet filed.
class FileLoader {
public:
    /// Called after each added file with its item key and tag object.
    using AddedCallback = std::function<void(const QString& key, clsID3& tags)>;
    /// Called before each file is offered; true ends the load there. A
    /// window can let its pending events run in it, so an abort can arrive.
    using StopCheck = std::function<bool()>;

    explicit FileLoader(clsCollection& collection) : m_collection(collection) {}

    void setAddedCallback(AddedCallback callback) { m_added = std::move(callback); }
    /// Called with each new file's tag object instead of filing it in the
    /// collection: the object is dropped after the call, and only its path
    /// is kept, for the duplicate test. The file counts as added. For a
    /// reader that passes each file on in load order (printing it) and need
    /// not hold a whole large load in memory.
    using PassOn = std::function<void(const clsID3& tags)>;
    void setPassOn(PassOn callback) { m_passOn = std::move(callback); }
    void setStopCheck(StopCheck check) { m_stop = std::move(check); }
    /// Also reads the facts of each file's shown picture from the tag bytes
    /// read anyway (`pictureFacts`); set before loading. Off by default: the
    /// tag objects never keep them.
    void setReadPictureFacts(bool read)
    {
        m_readPictureFacts = read;
        m_readAhead.setReadPictureFacts(read);
    }
    /// Off: each file joins with its path only, its tags unread (the tag
    /// object's fields stay empty), for a run that reads each file's tags at
    /// its own open. On by default; set before loading.
    void setReadTags(bool read) { m_readTags = read; }
    /// During the added or pass-on callback: the picture facts of the file
    /// it is called with, when they are read (else unknown facts).
    const PictureFacts& pictureFacts() const { return m_picture; }

    /// Loads paths given by the user, in order: a folder is scanned, a file
    /// goes to `AddPath`. A path that does not exist is noted in the report's
    /// `missing`; one that is neither a file nor a folder in `unreadable`.
    void load(const QStringList& paths);

    /// Adds the file at `path` when it is an ".mp3" file (any letter case)
    /// not yet loaded, or the files a ".m3u"/".m3u8" playlist names. Anything
    /// else, folders and missing paths included, adds nothing.
    void AddPath(const QString& path);

    /// Offers every file of the folder and of its subfolders to `AddPath`.
    void ScanFolder(const QString& folder);

    const LoadReport& report() const { return m_report; }

private:
    enum class Kind { Missing, File, Folder, Other };
    enum class Extension { None, Mp3, Playlist };

    static Kind kindOf(const QString& cleanPath);
    static Extension extensionOf(const QString& path);
    bool stopRequested();
    void queueMp3(const QString& cleanPath);
    void fileOldest();
    /// Files `read` in the collection, or passes it on, in load order.
    void file(std::unique_ptr<clsID3> read);
    void passOn(std::unique_ptr<clsID3> read);
    /// True when the file is neither in the collection nor in this load yet.
    bool isNew(const QString& cleanPath);
    /// Files every file read ahead, unless the load is stopped first.
    void fileAll();
    void addCleanPath(const QString& cleanPath, bool knownFile);
    void expandPlaylist(const QString& cleanPath);
    void scanCleanFolder(const QString& cleanFolder);

    clsCollection& m_collection;
    AddedCallback m_added;
    PassOn m_passOn;
    QSet<HashedPath> m_passedPaths;  // passed on or queued to be, not filed
    StopCheck m_stop;
    QSet<QString> m_playlistsSeen;
    LoadReport m_report;
    TagReadAhead m_readAhead;
    bool m_readPictureFacts = false;
    bool m_readTags = true;
    PictureFacts m_picture;
    QSet<HashedPath> m_queuedPaths;  // read ahead, not yet filed (not when passed on)
};
