#pragma once

#include "core/batch/summaryrecord.h"

#include <QList>
#include <QString>

class clsCollection;

/// One table of faults that a tag or rename run meets, shared by the tests
/// of the run layer, the window's run controller and the command line: each
/// front end must give the same result line for the same case.
///
/// Every case works on one file, "<root>/old/track.mp3", tagged artist
/// "Band" and title "Song"; the rename pattern "%ar/%ti" moves it to
/// "<root>/Band/Song.mp3".
namespace RunCases {

enum class Fault {
    None,                  ///< nothing in the way: the file is tagged or moved
    KeyNotInList,          ///< the key left the list before the file's turn
    FileReplacedByFolder,  ///< after loading, a folder stands at the file's path
    FolderBlockedByFile,   ///< a file stands where the target's folder must be made
    TargetTaken,           ///< a file is at the target already (never replaced)
    ReadOnlyForNobody,     ///< the file and its folder are root's; the run is user 65534's
};

/// Which path a result line names.
enum class Names { Key, OldPath, NewPath };

struct Case {
    const char* name;
    RunKind kind;
    Fault fault;
    bool succeeds;
    const char* message;
    Names names;
};

/// Every case; a front end runs those it can bring about.
const QList<Case>& All();

inline const QString kRenamePattern = QStringLiteral("%ar/%ti");

/// The file's path under `root`.
QString OldPath(const QString& root);
/// The rename target under `root`.
QString NewPath(const QString& root);

/// Writes the file and the part of the fault that is on disk before the
/// file is loaded. `root` ends without "/".
bool LayOut(const Case& c, const QString& root);

/// The part of the fault that comes after loading: the key leaves the
/// collection, or the file is replaced by a folder.
void AfterLoading(const Case& c, clsCollection& collection, const QString& key, const QString& root);

/// The result line the case must give.
QString ExpectedLine(const Case& c, const QString& root, const QString& key);

} // namespace RunCases
