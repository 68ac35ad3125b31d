#pragma once

#include <QScrollArea>

/// Holds a mode panel on its tab: the panel keeps its full width (the pane
/// asks for it through the minimum size hint) and scrolls when the window is
/// too low for it, as with a large font.
class PanelScroller : public QScrollArea {
    Q_OBJECT
public:
    /// Takes `panel` as its widget.
    PanelScroller(QWidget* panel, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
};
