// The status bar and its two 5-second timers.
#include "ui/mainwindow/frmmain.h"

#include <QStatusBar>
#include <QTimer>

namespace {

constexpr int kStatusMs = 5000;

} // namespace

void frmMain::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("stbInfo"));
    bar->setSizeGripEnabled(true);

    m_tmrStatusBar = new QTimer(this);
    m_tmrStatusBar->setObjectName(QStringLiteral("tmrStatusBar"));
    m_tmrStatusBar->setInterval(kStatusMs);
    m_tmrStatusBar->setSingleShot(true);
    connect(m_tmrStatusBar, &QTimer::timeout, bar, &QStatusBar::clearMessage);

    m_tmrKeyDown = new QTimer(this);
    m_tmrKeyDown->setObjectName(QStringLiteral("tmrKeyDown"));
    m_tmrKeyDown->setInterval(kStatusMs);
    connect(m_tmrKeyDown, &QTimer::timeout, m_tmrStatusBar, &QTimer::stop);
}

void frmMain::showStatus(const QString& text)
{
    statusBar()->showMessage(text);
    m_tmrStatusBar->start();
}

void frmMain::startKeyDownTimer()
{
    if (!m_tmrKeyDown->isActive())
        m_tmrKeyDown->start();
}
