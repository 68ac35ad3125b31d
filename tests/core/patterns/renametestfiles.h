#pragma once

// Small helpers for the tests of moves, folders and renames: files with known
// bytes, folder listings, and running a piece of the test as an unprivileged
// user (root ignores permissions, so permission tests need one).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace RenameTest {

/// The user and group that permission tests run as.
inline constexpr unsigned kNobody = 65534;

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool Exists(const QString& path)
{
    struct stat facts {};
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0;
}

/// Every entry of a folder, hidden ones included, sorted.
inline QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

/// Gives `path` and everything below it to the unprivileged user.
void GiveToNobody(const QString& path);

/// Runs `work` in a child process as the unprivileged user and gives back
/// the text it returned; "child failed: ..." when the child could not run.
QString RunAsNobody(const std::function<QString()>& work);

} // namespace RenameTest
