#pragma once

#include "core/errors/fileerror.h"

#include <QString>

class Prompter;
class QWidget;

/// Tells the user that settings.ini at `path` could not be written, with
/// the system's reason, in a warning titled `title`.
void ReportSettingsWriteFailure(Prompter& prompter, QWidget* parent, const QString& title, const QString& path,
                                const FileError& error);
