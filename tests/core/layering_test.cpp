// The folders of src/ form layers: a folder includes only from the folders
// listed for it below, and no chain of includes leads back to where it started.
// A file in the wrong folder shows up here as a forbidden include.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace {

// Every folder of src/ and the folders it may include from, lowest layers
// first. "core/*" stands for every folder of the core: the picture module, the command line and
// the windows may use all of it, the core uses none of them.
struct AllowedIncludes {
    // The folder path relative to src/, in the form folderOf gives it.
    const char* folder;
    QStringList mayInclude;
};

const QList<AllowedIncludes>& allowedIncludes()
{
    // Static, so it is built once; rowOf hands out pointers into it, and they stay valid for the
    // whole test run.
    static const QList<AllowedIncludes> table = {
        {"core/errors", {}},
        {"core/text", {}},
        {"core/safety", {"core/errors", "core/text"}},
        {"core/textfiles", {"core/errors", "core/safety", "core/text"}},
        {"core/settings", {"core/errors", "core/textfiles"}},
        {"core/patternstore", {"core/errors", "core/textfiles"}},
        {"core/journal", {"core/errors", "core/safety", "core/settings", "core/text", "core/textfiles"}},
        {"core/tags", {"core/errors", "core/journal", "core/safety", "core/text"}},
        {"core/filelist", {"core/errors", "core/safety", "core/tags", "core/text"}},
        {"core/export", {"core/errors", "core/tags", "core/text", "core/textfiles"}},
        {"core/patterns",
         {"core/errors", "core/filelist", "core/journal", "core/safety", "core/settings", "core/tags", "core/text"}},
        {"core/batch",
         {"core/errors", "core/filelist", "core/journal", "core/patterns", "core/safety", "core/settings", "core/tags",
          "core/text", "core/textfiles"}},
        {"pictures", {"core/*"}},
        {"cli", {"pictures", "core/*"}},
        {"ui/widgets", {"pictures", "core/*"}},
        {"ui/common", {"ui/widgets", "pictures", "core/*"}},
        {"ui/dialogs", {"ui/common", "ui/widgets", "pictures", "core/*"}},
        {"ui/substitutions", {"ui/dialogs", "ui/common", "ui/widgets", "pictures", "core/*"}},
        {"ui/filelist", {"ui/dialogs", "ui/common", "ui/widgets", "pictures", "core/*"}},
        {"ui/runs", {"ui/dialogs", "ui/common", "ui/widgets", "pictures", "core/*"}},
        {"ui/patterns", {"ui/dialogs", "ui/common", "ui/widgets", "pictures", "core/*"}},
        {"ui/panels", {"ui/patterns", "ui/dialogs", "ui/common", "ui/widgets", "pictures", "core/*"}},
        {"ui/info", {"ui/panels", "ui/dialogs", "ui/common", "ui/widgets", "pictures", "core/*"}},
        {"ui/export", {"ui/panels", "ui/patterns", "ui/dialogs", "ui/common", "ui/widgets", "pictures", "core/*"}},
        {"ui/settings", {"ui/substitutions", "ui/dialogs", "ui/common", "ui/widgets", "pictures", "core/*"}},
        {"ui/mainwindow",
         {"ui/export", "ui/info", "ui/settings", "ui/panels", "ui/patterns", "ui/runs", "ui/filelist",
          "ui/substitutions", "ui/dialogs", "ui/common", "ui/widgets", "pictures", "core/*"}},
        {"ui", {"ui/mainwindow", "ui/dialogs", "ui/common", "pictures", "core/*"}},
    };
    return table;
}

QString sourceRoot()
{
    // The macro is joined to the literal by string concatenation at compile time, so the build has
    // to define it as a quoted path.
    return QStringLiteral(LORVANE_SOURCE_DIR "/src");
}

/// One `#include "folder/file.h"` of one source file.
struct Include {
    QString file;      // relative to src/
    QString included;  // as written between the quotes
    // The folder of file; empty for a file directly under src/.
    QString fromFolder;
    QString toFolder;  // empty for a file of the same folder
};

QString folderOf(const QString& relativePath)
{
    // Everything before the last slash: "core/tags/x.h" gives "core/tags", and a bare "x.h" gives
    // the empty string.
    const qsizetype slash = relativePath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relativePath.left(slash);
}

QList<Include> includesBetweenFolders()
{
    // Only quoted includes match, so angle-bracket includes never count; MultilineOption makes ^
    // match at each line start, and spaces are allowed before and after the #.
    static const QRegularExpression includeLine(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                                QRegularExpression::MultilineOption);
    QList<Include> found;
    QDirIterator files(sourceRoot(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        // A file that cannot be read is recorded as a failure, and the scan goes on with the other
        // files.
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        // Cuts off the root and the slash after it to get the path relative to src/.
        const QString relative = path.mid(sourceRoot().size() + 1);
        const QString from = folderOf(relative);
        auto matches = includeLine.globalMatch(text);
        while (matches.hasNext()) {
            const QString included = matches.next().captured(1);
            // The target folder is read from the include as written, so includes are taken as
            // paths relative to src/; a name without a slash counts as the same folder.
            const QString to = folderOf(included);
            // For example, src/core/tags/a.cpp including "core/journal/b.h" is recorded as
            // core/tags to core/journal, while including "core/tags/c.h" or "c.h" is not recorded.
            if (!to.isEmpty() && to != from)
                found.append({relative, included, from, to});
        }
    }
    return found;
}

QStringList foldersWithSources()
{
    // A set, because every file of a folder would add that folder again; the list is sorted
    // afterwards so failures come out in a fixed order.
    QSet<QString> folders;
    QDirIterator files(sourceRoot(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        folders.insert(folderOf(files.next().mid(sourceRoot().size() + 1)));
    QStringList sorted(folders.begin(), folders.end());
    sorted.sort();
    return sorted;
}

const AllowedIncludes* rowOf(const QString& folder)
{
    for (const AllowedIncludes& row : allowedIncludes())
        if (folder == QLatin1String(row.folder))
            return &row;
    return nullptr;
}

bool mayInclude(const QString& from, const QString& to)
{
    const AllowedIncludes* row = rowOf(from);
    // A folder without a row may include from nowhere.
    if (!row)
        return false;
    for (const QString& allowed : row->mayInclude) {
        if (allowed == to)
            return true;
        // The wildcard covers only names starting with "core/", so neither "core" itself nor a
        // folder such as "corex" matches it.
        if (allowed == QLatin1String("core/*") && to.startsWith(QLatin1String("core/")))
            return true;
    }
    return false;
}

using FolderGraph = QMap<QString, QSet<QString>>;

/// A chain of folders that leads back to its start ("a -> b -> a"), or empty.
QString findCircle(const FolderGraph& graph)
{
    // Depth-first search with three marks: OnPath for folders on the current chain, Done for
    // folders fully searched; QMap::value gives a default Mark, which is Unseen, for a folder
    // never visited.
    enum class Mark { Unseen, OnPath, Done };
    QMap<QString, Mark> marks;
    QStringList path;
    QString circle;
    std::function<bool(const QString&)> visit = [&](const QString& folder) {
        marks[folder] = Mark::OnPath;
        path.append(folder);
        // A folder that includes from nowhere has no key, and value then gives an empty set.
        const QSet<QString> targets = graph.value(folder);
        QStringList next(targets.begin(), targets.end());
        // The targets are sorted so the same graph always reports the same circle.
        next.sort();
        for (const QString& to : next) {
            if (marks.value(to) == Mark::OnPath) {
                // Reaching a folder still on the path closes a circle: the path from that folder
                // on, then the folder again. With edges a to b and b to a, the path is [a, b] when
                // a is met again, giving "a -> b -> a".
                circle = path.mid(path.indexOf(to)).join(QLatin1String(" -> ")) + QLatin1String(" -> ") + to;
                return true;
            }
            // Done folders are skipped, because a search through them has already found no circle.
            if (marks.value(to) == Mark::Unseen && visit(to))
                return true;
        }
        // On leaving, the folder comes off the path and is marked Done, so a later search that
        // reaches it from elsewhere does not take it for a circle.
        path.removeLast();
        marks[folder] = Mark::Done;
        return false;
    };
    // Every folder is tried as a start, in key order, because no single folder reaches all the
    // others.
    for (auto it = graph.begin(); it != graph.end(); ++it)
        if (marks.value(it.key()) == Mark::Unseen && visit(it.key()))
            return circle;
    return {};
}

TEST(Layering, EveryFolderOfTheSourcesHasARowInTheTable)
{
    const QStringList folders = foldersWithSources();
    // Asserting here stops the test, so it cannot pass with no folders checked.
    ASSERT_FALSE(folders.isEmpty()) << "no sources under " << sourceRoot().toStdString();
    for (const QString& folder : folders)
        EXPECT_NE(rowOf(folder), nullptr) << "src/" << folder.toStdString()
                                          << " is missing from the table of allowed includes";
}

TEST(Layering, EveryIncludeGoesToAFolderTheTableAllows)
{
    // Includes within one folder or without a folder never reach this check; every other include
    // must be allowed by the row of the folder it is in.
    for (const Include& include : includesBetweenFolders())
        EXPECT_TRUE(mayInclude(include.fromFolder, include.toFolder))
            << "src/" << include.file.toStdString() << " includes " << include.included.toStdString() << ", but "
            << include.fromFolder.toStdString() << " may not include from " << include.toFolder.toStdString();
}

TEST(Layering, NoFoldersIncludeEachOtherInACircle)
{
    FolderGraph graph;
    // The edges are the includes actually found, so a circle is reported even when each include on
    // it is allowed by the table.
    for (const Include& include : includesBetweenFolders())
        graph[include.fromFolder].insert(include.toFolder);
    const QString circle = findCircle(graph);
    EXPECT_TRUE(circle.isEmpty()) << "folders include each other: " << circle.toStdString();
}

TEST(Layering, TheTableItselfLeadsNowhereInACircle)
{
    FolderGraph graph;
    for (const AllowedIncludes& row : allowedIncludes()) {
        for (const QString& allowed : row.mayInclude) {
            if (allowed != QLatin1String("core/*")) {
                graph[QLatin1String(row.folder)].insert(allowed);
                continue;
            }
            for (const AllowedIncludes& other : allowedIncludes())
                if (QLatin1String(other.folder).startsWith(QLatin1String("core/")))
                    graph[QLatin1String(row.folder)].insert(QLatin1String(other.folder));
        }
    }
    const QString circle = findCircle(graph);
    EXPECT_TRUE(circle.isEmpty()) << "the table allows a circle: " << circle.toStdString();
}

}  // namespace
