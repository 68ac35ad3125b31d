#pragma once

#include <array>

class clsINI;
class QHeaderView;

/// Hiding, showing and storing the file list's columns on its header.
/// A hidden column keeps a hide record: the display position it returns to
/// and its width before hiding. It stands at the last display position while
/// hidden, so the others keep their order. Columns are the model's column
/// numbers (0 = file name, which is never hidden).
class ListColumns {
public:
    explicit ListColumns(QHeaderView& header);

    /// Gives every column its default width, shows it and puts it back at its
    /// place of creation.
    void setDefaults();

    bool isShown(int column) const;
    /// 1-based display position, as the stored layout counts.
    int displayPosition(int column) const;
    void hideColumn(int column);
    void showColumn(int column);

    /// Applies the "column(N)" values of section "SYSTEM", from the last
    /// column to the first; missing or unusable fields leave a column as it is.
    void load(clsINI& ini);
    /// Writes every column's "column(N)" value.
    void save(clsINI& ini) const;

private:
    struct HideRecord {
        bool set = false;
        int position = 0;       ///< 1-based display position to return to
        double widthTwips = 0;  ///< width before hiding
    };

    void moveToPosition(int column, int position);
    double widthTwips(int column) const;

    QHeaderView& m_header;
    std::array<HideRecord, 9> m_hidden{};
};
