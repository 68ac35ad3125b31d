#include "support/testenvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <sys/stat.h>

namespace {

void MakeFolder(const QString& path, mode_t mode)
{
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), mode);
}

void SetFolder(const char* variable, const QString& path, mode_t mode)
{
    MakeFolder(path, mode);
    qputenv(variable, QFile::encodeName(path));
}

} // namespace

void IsolateTestEnvironment()
{
    // Lives until the program ends; its destructor removes the folder.
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/lorvane-test-env-XXXXXX"));
    const QString base = root.path();
    // Readable by everyone, as a home is: some tests run the program as an
    // unprivileged user.
    ::chmod(QFile::encodeName(base).constData(), 0755);
    SetFolder("HOME", base + QStringLiteral("/home"), 0755);
    SetFolder("XDG_CONFIG_HOME", base + QStringLiteral("/home/.config"), 0755);
    SetFolder("XDG_DATA_HOME", base + QStringLiteral("/home/.local/share"), 0755);
    SetFolder("XDG_CACHE_HOME", base + QStringLiteral("/home/.cache"), 0755);
    // Runs keep their undo journal here, never in the real ~/.local/state.
    // Its folder is open to all, as /tmp is: some runs are an unprivileged
    // user's, and a run that cannot keep its journal changes nothing.
    SetFolder("XDG_STATE_HOME", base + QStringLiteral("/home/.local/state"), 0755);
    MakeFolder(base + QStringLiteral("/home/.local/state/lorvane/journal"), 01777);
    SetFolder("XDG_RUNTIME_DIR", base + QStringLiteral("/runtime"), 0700);
    // C.UTF-8 is on every Debian system; tests that assert numbers or order
    // set the locale they need themselves.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
    // The desktop's style and theme must not change what widgets measure.
    qputenv("QT_STYLE_OVERRIDE", "Fusion");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_FONT_DPI");
}
