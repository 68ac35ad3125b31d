#pragma once

#include "core/batch/summaryrecord.h"

#include <QIcon>
#include <QPalette>
#include <QPixmap>

/// The summary's status icons: `KEY_YES` for a success, `KEY_NO` for a failure.
QIcon SummaryStatusIcon(bool success);

/// The banner across the top of the summary, drawn in the palette's
/// highlight colours with the run's caption.
QPixmap SummaryBanner(RunKind kind, int width, const QPalette& palette);
/// The summary window's title for a kind of run, also drawn on its banner.
QString SummaryTitle(RunKind kind);
