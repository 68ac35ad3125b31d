#pragma once

#include "core/batch/recordsink.h"

#include <QStringList>

/// A run's record kept in memory, one entry a line.
class LinesSink : public RecordSink {
public:
    QStringList lines;

    bool writeLine(QStringView line) override
    {
        lines.append(line.toString());
        return true;
    }
};
