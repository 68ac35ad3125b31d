#pragma once

#include "pictures/coverpicture.h"

#include <QString>

/// `PrepareCoverFile` of the picture module, which is loaded on the first
/// call: linked into the program, Qt Gui and the libraries it needs would be
/// loaded by every run, which costs more than `show` takes to read thousands
/// of tags. The module is looked for beside the program (the build folder),
/// then in the library folder of its installation. When it cannot be loaded,
/// the error says so.
PreparedCover PrepareCoverWithModule(const QString& path);
