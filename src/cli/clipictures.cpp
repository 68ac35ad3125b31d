#include "cli/clipictures.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using PrepareFunction = void (*)(const QString& path, PreparedCover& prepared);

const QString kModuleName = QStringLiteral("lorvane-pictures-module.so");

struct LoadedModule {
    PrepareFunction prepare = nullptr;
    QString error;  // why it could not be loaded
};

LoadedModule Load()
{
    LoadedModule loaded;
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        programFolder + u'/' + kModuleName,
        programFolder + QStringLiteral("/../" LORVANE_PICTURES_MODULE_DIR "/") + kModuleName,
    };
    for (const QString& candidate : candidates) {
        QLibrary module(candidate);
        // Once loaded, the module stays for the rest of the run.
        if (module.load())
            loaded.prepare = reinterpret_cast<PrepareFunction>(module.resolve("LorvanePrepareCoverFile"));
        if (loaded.prepare)
            return loaded;
        // The first place is where a build keeps it: its error says most.
        if (loaded.error.isEmpty())
            loaded.error = module.errorString();
    }
    return loaded;
}

} // namespace

PreparedCover PrepareCoverWithModule(const QString& path)
{
    static const LoadedModule module = Load();
    PreparedCover prepared;
    if (!module.prepare) {
        prepared.error = QStringLiteral("The picture module could not be loaded: %1").arg(module.error);
        return prepared;
    }
    module.prepare(path, prepared);
    return prepared;
}
