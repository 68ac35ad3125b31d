#pragma once

#include <QSplitter>
#include <QString>

/// Where the bar may stand: the right pane no wider than half the container
/// and no narrower than `rightMinimum`, the left pane no narrower than
/// `leftMinimum`, applied in that order so that the last rule wins when the
/// container is too narrow for all three. `position` is the left pane's width.
int ClampSplitterPosition(int position, int containerWidth, int barWidth = 4, int leftMinimum = 8,
                          int rightMinimum = 250);

/// The stored "panel_proportion" in percent: a number from 0 to 100 in the
/// user's or the C number format; anything else (empty, not a number, out of
/// range) gives the default 100.
double ParsePanelProportion(const QString& stored);
/// The percent as it is stored: the user's number format, never above 100.
QString FormatPanelProportion(double percent);

/// The splitter between the file list (left) and the mode tabs (right): a
/// 4-pixel bar dragged as an outline, the pane limits of
/// `ClampSplitterPosition`, and the list's share of the width kept when the
/// container is resized. The share changes only at the end of a drag. The
/// right pane's minimum grows to what its contents need (a large font).
class clsSplitter : public QSplitter {
    Q_OBJECT
public:
    static constexpr int kBarWidth = 4;
    static constexpr int kLeftMinimum = 8;
    static constexpr int kRightMinimum = 250;

    explicit clsSplitter(QWidget* parent = nullptr);

    /// Puts the two panes in place, left and right of the bar.
    void bind(QWidget* left, QWidget* right);

    /// Sets the list's share in percent; false (and nothing changed) outside
    /// 0 to 100.
    bool setProportionPercent(double percent);
    double proportionPercent() const { return m_proportion * 100.0; }
    /// The right pane's least width: `kRightMinimum`, or what its contents
    /// need when that is more.
    int rightMinimum() const;

    /// The left pane's width.
    int position() const;
    /// What the end of a drag to `position` does: the limits, the panes,
    /// then the share.
    void dragTo(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void dragEnded();
    void applyProportion();
    void placePanes(int position);

    double m_proportion = 1.0;
    bool m_placing = false;
};
