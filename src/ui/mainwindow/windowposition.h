#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "core/settings/settingkeys.h"

class clsINI;
class QWidget;

/// A window's position keys as stored: "<name>.X", ".Y", ".Width", ".Height"
/// and ".Maximized", all as text.
struct StoredWindowPos {
    QString x, y, width, height, maximized;
};

/// Where a window goes at start-up.
struct WindowPlacement {
    QPoint topLeft;
    QSize size;
    bool maximize = false;
};

/// The placement from stored keys. A width or height that is not a whole
/// number above 0 keeps `designSize`. An X or Y that is empty or does not
/// start with a number centres the window on `primaryScreen` (the maximized
/// flag is then not read); otherwise the window is kept inside
/// `virtualScreen`: beyond the right edge it is moved to touch it, beyond
/// the bottom it ends 66 pixels above it. Maximized only when the flag is 1.
WindowPlacement PlaceWindow(const StoredWindowPos& stored, QSize designSize, const QRect& virtualScreen,
                            const QRect& primaryScreen);

/// True when `frame` lies wholly inside `virtualScreen`.
bool LiesWithin(const QRect& frame, const QRect& virtualScreen);

/// The rectangle spanning every screen.
QRect VirtualScreenRect();

/// The five position keys of one window.
struct WindowPosKeys {
    SettingKey x, y, width, height, maximized;
};
/// The main window's keys.
inline constexpr WindowPosKeys kMainWindowPosKeys{Settings::System::MainX, Settings::System::MainY,
                                                  Settings::System::MainWidth, Settings::System::MainHeight,
                                                  Settings::System::MainMaximized};

/// Restores `form` from its position keys; a value that cannot
/// be used falls back to its default, and nothing here can fail the start.
void LoadWindowPos(QWidget& form, clsINI& ini, const WindowPosKeys& keys, QSize designSize);

/// Writes the position keys at exit: nothing when the window
/// (its normal bounds, when maximized) does not lie wholly on the screens;
/// X, Y, Width and Height only when it is in its normal state and visible;
/// Maximized in every other case.
void SaveWindowPos(const QWidget& form, clsINI& ini, const WindowPosKeys& keys);
