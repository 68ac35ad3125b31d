#pragma once

#include "core/filelist/fileloader.h"

#include <QString>

/// The status-bar line after a load: how many files were added, and what
/// was skipped (folders or playlists that could not be read, with the first
/// one's path and reason; names that are not valid UTF-8) or that the load
/// was aborted.
QString LoadReportText(const LoadReport& report);
