#pragma once

#include "support/clirunner.h"

#include <QStringList>

/// Runs lorvane-cli in the C.UTF-8 locale (so number formats are known),
/// optionally as the unprivileged user 65534, whom permissions bind.
CliResult RunCliPlain(const QStringList& arguments, bool asNobody = false);

/// Each output line parsed as a JSON object; an empty list when a line is
/// not a JSON object.
QList<QVariantMap> JsonLines(const QString& out);
