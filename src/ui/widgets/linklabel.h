#pragma once

#include <QLabel>

/// A label drawn like a web link (the palette's link colour, underlined, a
/// hand pointer) that emits `clicked` when pressed with the mouse or, once it
/// has the keyboard focus, with Space or Enter. A disabled link draws grey
/// and ignores both. Screen readers see a link they can press.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    /// What a press does: emits `clicked` unless the link is disabled.
    void activate();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLinkColour();

    bool m_pressed = false;
};
