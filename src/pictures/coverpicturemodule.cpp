// The picture module as a library that the command line loads only when a
// command needs it (see cli/clipictures.h): Qt Gui comes with it.
#include "pictures/coverpicture.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void LorvanePrepareCoverFile(const QString& path, PreparedCover& prepared)
{
    prepared = PrepareCoverFile(path);
}
