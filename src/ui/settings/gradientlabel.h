#pragma once

#include <QLabel>

/// A page header: bold text on a colour gradient that runs from the
/// palette's highlight colour into the window colour.
class GradientLabel : public QLabel {
    Q_OBJECT
public:
    explicit GradientLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
