#pragma once

#include <QWidget>

/// The banner across the top of the settings and substitution dialogs: the
/// dialog's title in large bold text on a gradient, with a short subtitle.
class BannerWidget : public QWidget {
    Q_OBJECT
public:
    BannerWidget(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont() const;

    QString m_title;
    QString m_subtitle;
};
