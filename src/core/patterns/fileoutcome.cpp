/*
 * Builds outcomes through two factories that differ only in the succeeded flag, and writes an
 * outcome as its result line through `ResultLine`.
 */
#include "core/patterns/fileoutcome.h"

#include "core/text/resultline.h"

FileOutcome FileOutcome::success(const QString& path, const QString& message, const QString& newPath)
{
    return {path, true, message, newPath};
}

FileOutcome FileOutcome::failure(const QString& path, const QString& message, const QString& newPath)
{
    return {path, false, message, newPath};
}

QString FileOutcome::line() const
{
    return ResultLine(path, succeeded, message);
}
