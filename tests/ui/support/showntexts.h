#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

/// One text a window shows, with the widget or action that shows it.
struct ShownText {
    const QObject* owner = nullptr;
    QString text;
};

/// Every text under `root` a user can read, in a fixed order: its title,
/// tool tips, labels, buttons, group box titles, menu titles, plain text
/// boxes, tab captions, column headers and the visible actions' texts and
/// tool tips. Empty texts are left out.
QList<ShownText> ShownTexts(const QWidget& root);

/// Controls that answer to the same access key: the object names of their
/// owners, sorted and joined ("cmdA + lblB"), which read the same in every
/// language, and how they read now ("Alt+C: '&Clear', '&Comment:'").
struct AccessKeyClash {
    QString owners;
    QString text;
};

/// The access keys more than one control or item answers to: in every menu
/// among its items, and in `window` among the menu bar's titles and the
/// shown labels with a buddy, buttons, group boxes and tabs. Only what is
/// visible counts.
QList<AccessKeyClash> AccessKeyClashes(const QWidget& window);
