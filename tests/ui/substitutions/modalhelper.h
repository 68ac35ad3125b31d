#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

/// Runs `action` on the next modal dialog of type `Dialog` once it shows, so
/// that a test can drive a dialog that its subject opens with exec(). The
/// wait polls the event loop; a dialog that never shows leaves `action`
/// unrun, and the test's own expectations then fail.
template <typename Dialog>
void whenModalShows(std::function<void(Dialog*)> action, int attempts = 400)
{
    QTimer::singleShot(5, qApp, [action = std::move(action), attempts]() mutable {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            action(dialog);
            return;
        }
        if (attempts > 0)
            whenModalShows<Dialog>(std::move(action), attempts - 1);
    });
}
