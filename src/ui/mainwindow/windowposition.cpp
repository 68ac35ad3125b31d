#include "ui/mainwindow/windowposition.h"

#include "core/settings/readsetting.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The number a text starts with, as the old Val() read it: leading blanks,
// an optional sign, digits. False when there are no digits.
bool leadingNumber(const QString& text, int& value)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    const qsizetype digits = i;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    if (i == digits)
        return false;
    bool ok = false;
    value = text.mid(start, i - start).toInt(&ok);
    return ok;
}

int positiveOr(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0 ? value : fallback;
}


} // namespace

WindowPlacement PlaceWindow(const StoredWindowPos& stored, QSize designSize, const QRect& virtualScreen,
                            const QRect& primaryScreen)
{
    WindowPlacement placement;
    placement.size = QSize(positiveOr(stored.width, designSize.width()), positiveOr(stored.height, designSize.height()));
    const int w = placement.size.width();
    const int h = placement.size.height();

    int x = 0;
    int y = 0;
    if (!leadingNumber(stored.x, x) || !leadingNumber(stored.y, y)) {
        placement.topLeft = primaryScreen.topLeft()
                            + QPoint((primaryScreen.width() - w) / 2, (primaryScreen.height() - h) / 2);
        return placement;
    }

    const int vx = virtualScreen.x();
    const int vy = virtualScreen.y();
    const int vw = virtualScreen.width();
    const int vh = virtualScreen.height();
    int left = x;
    if (x < vx)
        left = vx;
    else if (x > vx + vw - w)
        left = vx + vw - w;
    int top = 0;
    if (y >= vy && y < vy + vh - h)
        top = y;
    else if (y < vy)
        top = vy;
    else
        top = vy + vh - h - 66;
    placement.topLeft = QPoint(left, top);

    bool ok = false;
    placement.maximize = stored.maximized.trimmed().toInt(&ok) == 1 && ok;
    return placement;
}

bool LiesWithin(const QRect& frame, const QRect& virtualScreen)
{
    return frame.left() >= virtualScreen.left() && frame.left() <= virtualScreen.left() + virtualScreen.width() - frame.width()
           && frame.top() >= virtualScreen.top()
           && frame.top() <= virtualScreen.top() + virtualScreen.height() - frame.height();
}

QRect VirtualScreenRect()
{
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens())
        all = all.united(screen->geometry());
    return all;
}

void LoadWindowPos(QWidget& form, clsINI& ini, const WindowPosKeys& keys, QSize designSize)
{
    StoredWindowPos stored;
    stored.width = ReadSetting(ini, keys.width);
    stored.height = ReadSetting(ini, keys.height);
    stored.x = ReadSetting(ini, keys.x);
    stored.y = ReadSetting(ini, keys.y);
    stored.maximized = ReadSetting(ini, keys.maximized);

    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect primaryRect = primary ? primary->geometry() : QRect(0, 0, 1024, 768);
    const QRect virtualRect = primary ? VirtualScreenRect() : primaryRect;
    const WindowPlacement placement = PlaceWindow(stored, designSize, virtualRect, primaryRect);
    form.resize(placement.size.expandedTo(form.minimumSize()));
    form.move(placement.topLeft);
    if (placement.maximize)
        form.setWindowState(form.windowState() | Qt::WindowMaximized);
}

void SaveWindowPos(const QWidget& form, clsINI& ini, const WindowPosKeys& keys)
{
    const Qt::WindowStates state = form.windowState();
    if (!(state & Qt::WindowMinimized) && !form.isHidden()) {
        // A maximized frame may reach past the screen edges: its normal
        // bounds decide instead.
        QRect frame = form.frameGeometry();
        if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
            frame = form.normalGeometry();
        if (!LiesWithin(frame, VirtualScreenRect()))
            return;
    }
    const bool normal = !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (normal && form.isVisible() && form.width() > 0) {
        WriteSetting(ini, keys.x, QString::number(form.x()));
        WriteSetting(ini, keys.y, QString::number(form.y()));
        WriteSetting(ini, keys.width, QString::number(form.width()));
        WriteSetting(ini, keys.height, QString::number(form.height()));
    }
    WriteFlag(ini, keys.maximized, state.testFlag(Qt::WindowMaximized));
}
