/*
 * Checks LoadReportText, which turns a LoadReport into the status-bar sentence shown after a load,
 * against a table of reports and the texts they should produce. reportOf fills in defaults for
 * every field a case leaves out. The cases cover singular and plural counts, the first unreadable
 * path with its error text plus a count of the others, names that are not valid UTF-8, an aborted
 * load, and recovery copies made by another user.
 */
#include "ui/mainwindow/loadreporttext.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

LoadReport reportOf(int added, QList<LoadReport::Unreadable> unreadable = {}, QStringList undecodable = {},
                    bool stopped = false, QStringList foreignCopies = {})
{
    LoadReport report;
    report.added = added;
    report.unreadable = std::move(unreadable);
    report.undecodableNames = std::move(undecodable);
    report.stopped = stopped;
    report.foreignRecoveryCopies = std::move(foreignCopies);
    return report;
}

} // namespace

TEST(LoadReportText, SaysWhatWasAddedAndWhatWasSkipped)
{
    // The expected error text comes from strerror, so the check holds whatever the system's
    // wording for EACCES is.
    const FileError denied = FileError::system(EACCES);
    const QString deniedText = QString::fromLocal8Bit(strerror(EACCES));
    struct Case {
        LoadReport report;
        QString expected;
    };
    // Where several entries are listed, only the first path and its reason are written out and the
    // rest are counted, so three unreadable entries give "and 2 more" whatever their errors are.
    const QList<Case> cases = {
        {reportOf(0), u"0 files added."_s},
        {reportOf(1), u"1 file added."_s},
        {reportOf(12), u"12 files added."_s},
        {reportOf(2, {{u"/music/locked"_s, denied}}),
         u"2 files added. Could not read /music/locked ("_s + deniedText + u")."_s},
        {reportOf(0, {{u"/a"_s, denied}, {u"/b.m3u"_s, FileError::other(u"gone"_s)}, {u"/c"_s, denied}}),
         u"0 files added. Could not read /a ("_s + deniedText + u") and 2 more."_s},
        {reportOf(3, {}, {u"/x/\uFFFD.mp3"_s}), u"3 files added. Skipped 1 name that is not valid UTF-8."_s},
        {reportOf(3, {}, {u"/x/1"_s, u"/x/2"_s}), u"3 files added. Skipped 2 names that are not valid UTF-8."_s},
        {reportOf(4, {}, {}, true), u"4 files added. Loading aborted."_s},
        {reportOf(1, {}, {}, false, {u"/tmp/.lorvane-recover-803-1f"_s}),
         u"1 file added. A recovery copy made by another user was left alone: /tmp/.lorvane-recover-803-1f."_s},
        {reportOf(1, {}, {}, false, {u"/tmp/a"_s, u"/tmp/b"_s}),
         u"1 file added. A recovery copy made by another user was left alone: /tmp/a and 1 more."_s},
    };
    // Each report is turned into text on its own, with no state carried from one case to the next.
    for (const Case& c : cases)
        EXPECT_EQ(LoadReportText(c.report), c.expected);
}
