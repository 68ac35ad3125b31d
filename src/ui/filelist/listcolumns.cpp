/*
 * Keeps the file list's column visibility, order and widths on a QHeaderView, and stores them as
 * one "column(N)" setting per column. Hiding a column records its return position and width, then
 * parks it at the last display slot. Showing it reads that record back. Saving writes the record
 * in place of a hidden column's parked place. Loading goes through the same hide and show paths,
 * so the records it leaves match what a later save writes.
 */
#include "ui/filelist/listcolumns.h"

#include "core/settings/readsetting.h"
#include "core/settings/settingkeys.h"
#include "ui/filelist/columnlayout.h"
#include "ui/filelist/filelistcolumns.h"

#include <QHeaderView>

#include <algorithm>

namespace {

bool validColumn(int column) { return column >= 0 && column < FileListColumns::kCount; }

} // namespace

ListColumns::ListColumns(QHeaderView& header)
    : m_header(header)
{
}

void ListColumns::setDefaults()
{
    // Ascending order puts each column in its own slot: once columns 0 to k−1 stand first, column
    // k is at slot k or later and moves to k.
    for (int column = 0; column < FileListColumns::kCount; ++column) {
        m_hidden[size_t(column)] = {};
        m_header.showSection(column);
        m_header.resizeSection(column, FileListColumns::defaultWidth(column));
        m_header.moveSection(m_header.visualIndex(column), column);
    }
}

bool ListColumns::isShown(int column) const
{
    return validColumn(column) && !m_header.isSectionHidden(column);
}

int ListColumns::displayPosition(int column) const
{
    return m_header.visualIndex(column) + 1;
}

double ListColumns::widthTwips(int column) const
{
    return PixelsToTwips(m_header.sectionSize(column));
}

void ListColumns::moveToPosition(int column, int position)
{
    // Positions are 1-based and clamped to the header's section count, e.g. 0 goes to slot 0, and
    // 12 with nine sections goes to slot 8.
    const int target = std::clamp(position, 1, m_header.count()) - 1;
    m_header.moveSection(m_header.visualIndex(column), target);
}

void ListColumns::hideColumn(int column)
{
    // The file name column has no entry to bring it back, so it never hides.
    if (!validColumn(column) || column == FileListColumns::FileName || !isShown(column))
        return;
    int position = displayPosition(column);
    // Each hidden section in 0-based visual slots 1 to column−1 raises the recorded position by
    // one, e.g. column 3 at position 3 with slot 1 hidden records 4.
    for (int at = 2; at <= column; ++at) {
        if (m_header.isSectionHidden(m_header.logicalIndex(at - 1)))
            ++position;
    }
    m_hidden[size_t(column)] = {true, position, widthTwips(column)};
    m_header.hideSection(column);
    moveToPosition(column, m_header.count());
}

void ListColumns::showColumn(int column)
{
    if (!validColumn(column))
        return;
    HideRecord& record = m_hidden[size_t(column)];
    if (record.set) {
        int position = record.position;
        // Every hidden logical column from 1 to column−1 lowers the return position by one, and
        // the result never drops below 1.
        for (int other = 1; other < column; ++other) {
            if (m_header.isSectionHidden(other))
                --position;
        }
        moveToPosition(column, std::max(position, 1));
        m_header.showSection(column);
        m_header.resizeSection(column, TwipsToPixels(record.widthTwips));
    } else {
        m_header.showSection(column);
    }
    record = {};
}

void ListColumns::load(clsINI& ini)
{
    const QString section = Settings::System::kSection.toString();
    // Columns are applied from the last to the first, each one's width, then visibility, then
    // position.
    for (int column = FileListColumns::kCount - 1; column >= 0; --column) {
        const QString value = ReadSetting(ini, Settings::System::columnKeyName(column + 1), section, QString());
        const ColumnLayoutValue layout = ParseColumnLayout(value, FileListColumns::kCount);
        if (layout.widthTwips)
            m_header.resizeSection(column, TwipsToPixels(*layout.widthTwips));
        if (layout.shown) {
            if (*layout.shown)
                showColumn(column);
            else
                hideColumn(column);
        }
        if (layout.position) {
            moveToPosition(column, *layout.position);
            // A hidden column's stored position is where it was to reappear;
            // hiding it during the load recorded where it stood meanwhile.
            HideRecord& record = m_hidden[size_t(column)];
            if (record.set)
                record.position = *layout.position;
        }
    }
}

void ListColumns::save(clsINI& ini) const
{
    for (int column = 0; column < FileListColumns::kCount; ++column) {
        const HideRecord& record = m_hidden[size_t(column)];
        const bool hidden = m_header.isSectionHidden(column);
        // A hidden column with a record is saved with its width from before hiding and its return
        // position; any other column is saved with its live width, visibility and display
        // position.
        const QString value = hidden && record.set
            ? FormatColumnLayout(record.widthTwips, false, record.position)
            : FormatColumnLayout(widthTwips(column), !hidden, displayPosition(column));
        const QString name = Settings::System::columnKeyName(column + 1);
        WriteSetting(ini, SettingKey{Settings::System::kSection, name, u""}, value);
    }
}
